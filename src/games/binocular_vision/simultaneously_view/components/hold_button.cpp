/*
 * Paints a rounded button with an arrow or a ring-and-dot icon and tracks whether it is held. A
 * left press sets held_ and runs onPressed. letGo alone clears it and runs onReleased, and it does
 * nothing unless held, so each press yields at most one release.
 */
#include "games/binocular_vision/simultaneously_view/components/hold_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace simultaneously_view {

HoldButton::HoldButton(Icon icon, Look look, QWidget* parent) : QWidget(parent), icon_(icon), look_(look)
{
    // No focus, so tapping the button leaves the keyboard focus on the game view.
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(look.side, look.side);
    setCursor(Qt::PointingHandCursor);
}

void HoldButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look_.background);
    painter.drawRoundedRect(QRectF(rect()), look_.radius, look_.radius);

    const double s = look_.iconSize;
    painter.translate(QRectF(rect()).center());
    painter.setBrush(look_.iconColor);
    if (icon_ == Icon::fire) {
        // A checked radio button: a ring around a dot.
        painter.setPen(QPen(look_.iconColor, s / 12));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(), s * 0.42, s * 0.42);
        painter.setPen(Qt::NoPen);
        painter.setBrush(look_.iconColor);
        painter.drawEllipse(QPointF(), s * 0.22, s * 0.22);
        return;
    }
    // Quarter turns clockwise from up: right is 1 (90°), down 2, left 3. The single path below is
    // drawn pointing up and then rotated.
    const int turns = icon_ == Icon::up ? 0 : icon_ == Icon::right ? 1 : icon_ == Icon::down ? 2 : 3;
    painter.rotate(90.0 * turns);
    // An arrow pointing up: a head and a shaft.
    QPainterPath arrow;
    // With iconSize 40 the tip sits 16 px above centre, the head is 28 px wide, and the shaft is 8
    // px wide and reaches 16 px below centre.
    arrow.moveTo(0, -s * 0.4);
    arrow.lineTo(s * 0.35, -s * 0.05);
    arrow.lineTo(s * 0.1, -s * 0.05);
    arrow.lineTo(s * 0.1, s * 0.4);
    arrow.lineTo(-s * 0.1, s * 0.4);
    arrow.lineTo(-s * 0.1, -s * 0.05);
    arrow.lineTo(-s * 0.35, -s * 0.05);
    arrow.closeSubpath();
    painter.drawPath(arrow);
}

void HoldButton::mousePressEvent(QMouseEvent* event)
{
    // A second press while held is ignored, so onPressed never runs twice before a release.
    if (event->button() != Qt::LeftButton || held_)
        return;
    held_ = true;
    if (onPressed)
        onPressed();
}

void HoldButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        letGo();
}

void HoldButton::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    letGo();
}

void HoldButton::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        letGo();
}

bool HoldButton::event(QEvent* event)
{
    // Once a dialog takes the mouse grab, no release will arrive here, so the hold ends now.
    if (event->type() == QEvent::UngrabMouse || event->type() == QEvent::TouchCancel)
        letGo();
    return QWidget::event(event);
}

void HoldButton::letGo()
{
    if (!held_)
        return;
    held_ = false;
    if (onReleased)
        onReleased();
}

} // namespace simultaneously_view
