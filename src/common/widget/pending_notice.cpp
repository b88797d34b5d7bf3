/*
 * Fills `area` with a flat background, then draws `text` in bold 24-pixel type centred inside it,
 * using the painter's font.
 */
#include "common/widget/pending_notice.h"

#include <QPainter>

void paintPendingNotice(QPainter& painter, const QRect& area, const QString& text)
{
    painter.fillRect(area, QColor(0xFF, 0xF7, 0xCC));
    QFont font = painter.font();
    font.setPixelSize(24);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x33, 0x33, 0x33));
    painter.drawText(area, Qt::AlignCenter, text);
}
