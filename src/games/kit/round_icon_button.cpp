/*
 * Draws a square tool button's icon by hand: a minus, a plus, a refresh arrow, a question mark in
 * a ring, or a gear. The strokes are laid out for the default glyph extent and scaled to the
 * extent set.
 */
#include "games/kit/round_icon_button.h"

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
    // The button is the glyph plus 10 pixels on each side. setGlyph keeps the same margin.
    setFixedSize(kDefaultGlyph + 20, kDefaultGlyph + 20);
}

void RoundIconButton::setGlyph(int extent, const QColor& ink)
{
    extent_ = extent;
    ink_ = ink;
    setFixedSize(extent + 20, extent + 20);
    update();
}

void RoundIconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    const QColor ink = ink_;
    // A pressed button draws its icon at 60% opacity.
    if (isDown())
        painter.setOpacity(0.6);
    // The icons are drawn for an extent of 24 and scaled to the one asked for.
    painter.translate(centre);
    // Scaling about the centre keeps the icon centred at any extent. The coordinates below stay in
    // default-glyph units, so an extent of 48 doubles every stroke.
    painter.scale(extent_ / double(kDefaultGlyph), extent_ / double(kDefaultGlyph));
    painter.translate(-centre);
    // Any icon other than minus, plus, refresh or help falls through to the gear at the end.
    if (icon_ == Icon::minus || icon_ == Icon::plus) {
        painter.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre + QPointF(-8, 0), centre + QPointF(8, 0));
        if (icon_ == Icon::plus)
            painter.drawLine(centre + QPointF(0, -8), centre + QPointF(0, 8));
        return;
    }
    if (icon_ == Icon::refresh) {
        // Most of a circle, with an arrow head where it ends.
        const QRectF ring(centre.x() - 8, centre.y() - 8, 16, 16);
        painter.setPen(QPen(ink, 2.6, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree. The arc starts at 60° and runs 280°
        // counter-clockwise, which leaves an 80° gap at the upper right.
        painter.drawArc(ring, 60 * 16, 280 * 16);
        // The tip is the arc's start point at 60°. Its y is subtracted because screen y grows
        // downward.
        const QPointF tip(centre.x() + 8 * std::cos(M_PI / 3), centre.y() - 8 * std::sin(M_PI / 3));
        QPainterPath head;
        head.moveTo(tip + QPointF(5, -3));
        head.lineTo(tip + QPointF(-1.5, -5.5));
        head.lineTo(tip + QPointF(0.5, 2.5));
        head.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawPath(head);
        return;
    }
    if (icon_ == Icon::help) {
        painter.setPen(QPen(ink, 2.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, 11, 11);
        QFont font = painter.font();
        font.setPixelSize(15);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRectF(centre.x() - 11, centre.y() - 11, 22, 22), Qt::AlignCenter, QStringLiteral("?"));
        return;
    }
    // A gear: eight teeth round a ring.
    QPainterPath gear;
    const int teeth = 8;
    // The loop takes 16 steps of π/8 each. Even steps are tooth tops at radius 12 and odd steps
    // are valleys at radius 9, each drawn as two corners 0.18 rad either side of its angle.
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
    // The hole is cut out of the gear path, so the background shows through the centre.
    painter.drawPath(gear.subtracted(hole));
}

