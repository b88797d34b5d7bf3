#include "games/fine_stimulation/stimulate_raster/stimulate_widget.h"

#include <QPainter>

StimulateWidget::StimulateWidget(int mode, QWidget* parent) : QWidget(parent), mode_(mode) {}

void StimulateWidget::paintEvent(QPaintEvent*)
{
    // The programmes' raster stimuli arrive with the fine-stimulation games.
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xFF, 0xF7, 0xCC));
    QFont font = painter.font();
    font.setPixelSize(24);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x33, 0x33, 0x33));
    painter.drawText(rect(), Qt::AlignCenter,
                     mode_ == 0 ? QStringLiteral("刺激模式A：暂未开放") : QStringLiteral("刺激模式B：暂未开放"));
}
