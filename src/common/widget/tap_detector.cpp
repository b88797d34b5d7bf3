#include "common/widget/tap_detector.h"

#include "common/widget/wrapping.h"

#include <QMouseEvent>

bool isTopmostAt(const QWidget* widget, QPoint local)
{
    if (!widget->rect().contains(local))
        return false;
    const QWidget* window = widget->window();
    const QWidget* top = window->childAt(widget->mapTo(window, local));
    return top == widget || (top && widget->isAncestorOf(top));
}

TapDetector::TapDetector(QWidget* child, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), onTap_(std::move(onTap))
{
    wrapChild(this, child);
    setCursor(Qt::PointingHandCursor);
}

void TapDetector::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    pressed_ = true;
}

void TapDetector::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool tapped = pressed_ && isTopmostAt(this, event->position().toPoint());
    pressed_ = false;
    if (tapped && onTap_) {
        // The tap may close the route this view lives in; keep the callback alive meanwhile.
        const auto onTap = onTap_;
        onTap();
    }
}

// A press whose release never comes here (the view was hidden under it) is cancelled.
void TapDetector::hideEvent(QHideEvent*) { pressed_ = false; }
