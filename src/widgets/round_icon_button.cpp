/*
 * Paints a fixed 44-pixel tool button entirely by hand: either a circled bold question mark or an
 * eight-toothed gear with a hole, in dark grey ink. While the button is pressed it is drawn at
 * reduced opacity. The constructor keeps the button out of keyboard focus and reuses the tooltip
 * as its accessible name.
 */
#include "widgets/round_icon_button.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

RoundIconButton::RoundIconButton(Icon icon, const QString& tooltip, QWidget* parent)
    : QToolButton(parent), icon_(icon)
{
    setFocusPolicy(Qt::NoFocus);
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setCursor(Qt::PointingHandCursor);
    setAutoRaise(true);
    setFixedSize(44, 44);
}

void RoundIconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    const QColor ink(0x33, 0x33, 0x33);
    // The opacity applies to everything painted after it, which is the only pressed feedback
    // because this paintEvent draws no default button frame.
    if (isDown())
        painter.setOpacity(0.6);
    if (icon_ == Icon::help) {
        painter.setPen(QPen(ink, 2.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, 11, 11);
        QFont font = painter.font();
        font.setPixelSize(15);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRectF(centre.x() - 11, centre.y() - 11, 22, 22), Qt::AlignCenter, QStringLiteral("?"));
        // Returning here keeps the help icon free of the gear, so any icon other than help falls
        // through to the gear.
        return;
    }
    // A gear: eight teeth round a ring.
    QPainterPath gear;
    const int teeth = 8;
    // There are sixteen steps of π/8: even steps are tooth tips at radius 12 and odd steps are
    // gaps at radius 9. Each step adds two points 0.18 rad either side, so tips and gaps become
    // flat segments.
    for (int i = 0; i < teeth * 2; ++i) {
        const double angle = M_PI * i / teeth;
        const double radius = (i % 2 == 0) ? 12.0 : 9.0;
        for (const double edge : {-0.18, 0.18}) {
            const QPointF point(centre.x() + radius * std::cos(angle + edge), centre.y() + radius * std::sin(angle + edge));
            if (gear.elementCount() == 0)
                gear.moveTo(point);
            else
                gear.lineTo(point);
        }
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(centre, 4, 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    // Subtracting the hole from the gear leaves the centre unpainted.
    painter.drawPath(gear.subtracted(hole));
}

