/*
 * Paints a pending notice over the whole widget, naming programme A when mode is 0 and programme B
 * for any other value.
 */
#include "games/fine_stimulation/stimulate_raster/stimulate_widget.h"

#include "common/widget/pending_notice.h"

#include <QPainter>

StimulateWidget::StimulateWidget(int mode, QWidget* parent) : QWidget(parent), mode_(mode) {}

void StimulateWidget::paintEvent(QPaintEvent*)
{
    // The programmes' raster stimuli arrive with the fine-stimulation games.
    QPainter painter(this);
    paintPendingNotice(painter, rect(),
                       mode_ == 0 ? QStringLiteral("刺激模式A：暂未开放") : QStringLiteral("刺激模式B：暂未开放"));
}
