/*
 * Gives press feedback by scaling a wrapped child through a graphics effect. It shrinks on a left
 * press and springs back on release, on hide, or when the pointer strays too far from where it was
 * pressed. Pointer input reaches it two ways: an event filter on the child, and this widget's own
 * mouse handlers for presses the child leaves alone. Both feed pointerDown, pointerMove and
 * pointerUp, which keep pressed_ and pressPoint_ and ask animateTo for a new scale. animateTo
 * restarts a single shared animation, and each value it produces is written to the effect.
 */
#include "common/widget/click_view.h"

#include "common/widget/paint_effects.h"
#include "common/widget/wrapping.h"

#include <QMouseEvent>
#include <QVariantAnimation>
#include <cmath>

ClickView::ClickView(QWidget* child, QWidget* parent)
    : QWidget(parent), child_(child), effect_(new ScaleEffect(this)), animation_(new QVariantAnimation(this))
{
    wrapChild(this, child);
    setGraphicsEffect(effect_);
    child->installEventFilter(this);
    animation_->setDuration(kDurationMs);
    // Each step of the animation writes its value straight to the effect, so the drawn scale is
    // always the animation's current value.
    connect(animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { effect_->setScale(value.toDouble()); });
}

double ClickView::scale() const { return effect_->scale(); }

void ClickView::finishScaleAnimation()
{
    animation_->stop();
    // Setting the target directly makes the drawn scale equal the target even if the animation was
    // stopped halfway.
    effect_->setScale(target_);
}

void ClickView::animateTo(double scale)
{
    // A repeated request for the same target does not restart the animation: two moves past the
    // slide-off square both ask for 1.0, and the second returns here.
    if (scale == target_)
        return;
    target_ = scale;
    animation_->stop();
    // The animation starts from the scale drawn now, not from the old target, so a release halfway
    // through the shrink animates from, say, 0.97 back to 1.0 without a jump.
    animation_->setStartValue(effect_->scale());
    animation_->setEndValue(scale);
    animation_->start();
}

void ClickView::pointerDown(QPointF local)
{
    // A second press while one is held, such as the double-click event, keeps the first press
    // point.
    if (pressed_)
        return;
    pressed_ = true;
    pressPoint_ = local;
    animateTo(kPressedScale);
}

void ClickView::pointerMove(QPointF local)
{
    if (!pressed_)
        return;
    // The square is checked on each axis separately: a press at (10, 10) followed by a move to
    // (19, 10) differs by 9 > 8 and springs back. pressed_ stays set, so moving back inside does
    // not shrink again, and the release still runs pointerUp.
    if (std::abs(local.x() - pressPoint_.x()) > kSlideOffHalfSide
        || std::abs(local.y() - pressPoint_.y()) > kSlideOffHalfSide) {
        animateTo(1.0);
        pressPoint_ = QPointF();
    }
}

void ClickView::pointerUp()
{
    // This runs even when nothing was pressed; animateTo then returns early if the scale is
    // already heading for 1.0.
    pressed_ = false;
    animateTo(1.0);
}

// The child usually takes the press itself, so its pointer events are watched
// here; presses it ignores reach this view's own handlers instead.
bool ClickView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == child_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // Qt sends a double-click event in place of the second press, so it counts as a press too.
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton)
                pointerDown(child_->mapTo(this, mouse->position()));
            break;
        }
        case QEvent::MouseMove:
            pointerMove(child_->mapTo(this, static_cast<QMouseEvent*>(event)->position()));
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                pointerUp();
            break;
        // A child hidden mid-press would otherwise leave the view shrunk.
        case QEvent::Hide:
            pointerUp();
            break;
        default:
            break;
        }
    }
    // The filter never consumes the event, so the child still handles its own pointer input.
    return QWidget::eventFilter(watched, event);
}

void ClickView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        // Other buttons are ignored so that they propagate to the parent.
        event->ignore();
        return;
    }
    pointerDown(event->position());
}

void ClickView::mouseMoveEvent(QMouseEvent* event) { pointerMove(event->position()); }

void ClickView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pointerUp();
}

void ClickView::hideEvent(QHideEvent*)
{
    // Besides releasing the press, the scale jumps to its target, so the view shows at full size
    // when it appears again.
    pointerUp();
    finishScaleAnimation();
}
