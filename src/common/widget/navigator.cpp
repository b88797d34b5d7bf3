/*
 * Keeps a stack of routes, each a full-size page or a modal dialog layer, all children of the
 * navigator. Pages slide in from the right; a closed top page is removed at once, and a snapshot
 * of it slides out. Each route carries a RouteCompletion whose shared state runs its continuations
 * once with the result, skipping those whose context object has been destroyed. addRoute slots
 * dialogs below keepsTop dialogs, fixes the stacking order and moves focus. closeAt and
 * closeRouteWithAbove remove routes, update visibility and focus, and emit routesChanged before
 * completing. An application-wide event filter turns Escape and the mouse back button into
 * handleBack, and it blocks presses on covered routes while a page slides in.
 */
#include "common/widget/navigator.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

constexpr int kSlideMs = 300;
const QColor kBarrierColor(0, 0, 0, 0x8A);

QPointer<Navigator>& rootNavigator()
{
    // A QPointer resets to null when the navigator is destroyed, so root() returns null rather
    // than a stale pointer.
    static QPointer<Navigator> navigator;
    return navigator;
}

// The layer of a modal dialog: it dims and blocks everything below and centres
// the dialog's content. A tap that starts and ends on the barrier is reported.
class DialogLayer : public QWidget {
public:
    DialogLayer(QWidget* content, QWidget* parent) : QWidget(parent), content_(content)
    {
        // The layer can take focus, which keeps key input away from the page beneath it.
        setFocusPolicy(Qt::StrongFocus);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(40, 24, 40, 24);
        // The margins keep the dialog content at least 40 px from the sides and 24 px from the top
        // and bottom.
        layout->addWidget(content, 0, Qt::AlignCenter);
    }

    void setOnBarrierTap(std::function<void()> onBarrierTap) { onBarrierTap_ = std::move(onBarrierTap); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), kBarrierColor);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        // Every press is accepted so that it never falls through to the navigator or the pages
        // under the dialog.
        event->accept();
        pressedOnBarrier_ = event->button() == Qt::LeftButton && onBarrier(event->position().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        // A tap needs both the left press and the release on the barrier: a press on the content
        // that is dragged out and released on the barrier does not count.
        const bool tap = pressedOnBarrier_ && event->button() == Qt::LeftButton
                         && onBarrier(event->position().toPoint());
        // The flag is reset so that a later release without a press on the barrier cannot trigger
        // the callback.
        pressedOnBarrier_ = false;
        if (tap && onBarrierTap_)
            onBarrierTap_();
    }
    // A double-click arrives in place of a second press, so it is handled as one, and a quick
    // second tap still counts.
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    // Wheel events are swallowed so the page beneath does not scroll.
    void wheelEvent(QWheelEvent* event) override { event->accept(); }

private:
    // Presses on the content's own non-interactive parts reach this layer too.
    bool onBarrier(QPoint point) const { return !content_ || !content_->geometry().contains(point); }

    // Once the content is destroyed, every point counts as barrier.
    QPointer<QWidget> content_;
    std::function<void()> onBarrierTap_;
    bool pressedOnBarrier_ = false;
};

// A still picture of a closed page, taking no input, for its exit slide.
class PageSnapshot : public QWidget {
public:
    PageSnapshot(QPixmap picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture))
    {
        // The snapshot lets mouse input through to the routes it uncovers while it slides away.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, picture_); }

private:
    QPixmap picture_;
};

} // namespace

// This state is shared by every copy of a RouteCompletion; each waiting continuation keeps a weak
// pointer to its context.
struct RouteCompletion::State {
    bool done = false;
    RouteResult result;
    std::vector<std::pair<QPointer<QObject>, Continuation>> waiting;
};

// Every copy shares this state, so completing any copy completes them all.
RouteCompletion::RouteCompletion() : state_(std::make_shared<State>()) {}

RouteCompletion RouteCompletion::alreadyClosed()
{
    RouteCompletion closed;
    // An already completed completion with no result, so any continuation given to then() runs at
    // once.
    closed.complete(std::nullopt);
    return closed;
}

void RouteCompletion::then(QObject* context, Continuation continuation) const
{
    if (!continuation)
        return;
    // Once done, a continuation runs synchronously, but only with a live context; a null context
    // means it never runs, before or after completion.
    if (state_->done) {
        if (context)
            continuation(state_->result);
        return;
    }
    state_->waiting.emplace_back(context, std::move(continuation));
}

bool RouteCompletion::isDone() const { return state_->done; }
RouteResult RouteCompletion::result() const { return state_->result; }

void RouteCompletion::complete(const RouteResult& result) const
{
    // Only the first completion counts; any later result is dropped.
    if (state_->done)
        return;
    state_->done = true;
    state_->result = result;
    // The list is moved out before it is run, so a continuation that calls then() on this
    // completion runs at once instead of changing the list during the loop.
    auto waiting = std::move(state_->waiting);
    state_->waiting.clear();
    for (auto& [context, continuation] : waiting) {
        // A continuation whose context was destroyed while it waited is skipped.
        if (context)
            continuation(result);
    }
}

Navigator::Navigator(QWidget* parent) : QWidget(parent)
{
    // An application-wide filter sees key presses sent to whichever descendant has focus, and
    // presses sent to any route's widgets.
    qApp->installEventFilter(this);
}

// Routes still open die with the window; their continuations are not run, since
// their owners are being torn down with it.
Navigator::~Navigator()
{
    qApp->removeEventFilter(this);
    // A running slide-in is stopped while the navigator is still intact.
    if (entering_)
        entering_->stop();
}

Navigator* Navigator::root() { return rootNavigator(); }
void Navigator::setRoot(Navigator* navigator) { rootNavigator() = navigator; }

Navigator* Navigator::of(const QWidget* widget)
{
    // The nearest navigator up the parent chain wins, so a nested navigator serves its own
    // widgets.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* navigator = qobject_cast<Navigator*>(const_cast<QWidget*>(w)))
            return navigator;
    }
    return nullptr;
}

Navigator* Navigator::ofOrRoot(const QWidget* widget)
{
    Navigator* navigator = of(widget);
    // Falls back to the registered root, which may itself be null.
    return navigator ? navigator : root();
}

RouteCompletion Navigator::push(QWidget* page)
{
    page->setParent(this);
    page->setGeometry(rect());
    // For a page, the layer and the content are the same widget.
    Route route{RouteKind::page, page, page, {}, {}, {}, {}};
    // The first page, and any page pushed while the navigator is not visible, appear without the
    // slide; this is decided before addRoute changes the stack.
    const bool animate = !routes_.empty() && isVisible();
    RouteCompletion completion = addRoute(std::move(route));
    if (animate)
        slideIn(page);
    // Called after the slide has started, so the page below stays visible while the new one slides
    // over it.
    updateVisibility();
    return completion;
}

RouteCompletion Navigator::showDialog(QWidget* content, DialogOptions options)
{
    auto* layer = new DialogLayer(content, this);
    if (options.barrierDismissible) {
        QPointer<QWidget> layerRef = layer;
        // The layer is held weakly, so a barrier tap after it was destroyed does nothing.
        layer->setOnBarrierTap([this, layerRef] {
            if (layerRef)
                closeRouteOf(layerRef);
        });
    }
    layer->setGeometry(rect());
    // The layer is the dimming DialogLayer and the content is the caller's widget; top() returns
    // the content.
    Route route{RouteKind::dialog, layer, content, {}, options, {}, {}};
    RouteCompletion completion = addRoute(std::move(route));
    updateVisibility();
    return completion;
}

RouteCompletion Navigator::addRoute(Route route)
{
    // A dialog opened under the host's questions goes beneath them.
    size_t at = routes_.size();
    if (route.kind == RouteKind::dialog && !route.options.keepsTop) {
        while (at > 0 && routes_[at - 1].kind == RouteKind::dialog && routes_[at - 1].options.keepsTop)
            --at;
    }
    const bool onTop = at == routes_.size();
    // Focus is remembered only when the new route covers the current top, so that closing the new
    // route can restore focus.
    if (onTop && !routes_.empty()) {
        Route& below = routes_.back();
        QWidget* focused = QApplication::focusWidget();
        if (focused && below.layer && below.layer->isAncestorOf(focused))
            below.lastFocus = focused;
    }
    route.layer->show();
    if (onTop)
        route.layer->raise();
    else
        route.layer->stackUnder(routes_[at].layer);
    // The completion is copied before the route is moved; both copies share one state.
    RouteCompletion completion = route.completion;
    routes_.insert(routes_.begin() + std::ptrdiff_t(at), std::move(route));
    if (onTop)
        focusTop();
    Q_EMIT routesChanged();
    return completion;
}

bool Navigator::closeTopRoute(const RouteResult& result)
{
    // The bottom route is never closed this way.
    if (routes_.size() <= 1)
        return false;
    return closeAt(routes_.size() - 1, result);
}

bool Navigator::closeRouteOf(const QWidget* widget, const RouteResult& result)
{
    const int index = routeIndexOf(widget);
    // Both the root route (index 0) and a widget outside any route return false.
    if (index <= 0)
        return false;
    return closeAt(size_t(index), result);
}

void Navigator::closeDialogsAbove(const QWidget* widget)
{
    const int index = routeIndexOf(widget);
    if (index < 0)
        return;
    // Walks down from the top to just above the widget's route and stops at the first page;
    // keepsTop dialogs are left open.
    for (int i = int(routes_.size()) - 1; i > index && i < int(routes_.size()); --i) {
        const Route& route = routes_[size_t(i)];
        if (route.kind == RouteKind::page)
            break;
        if (!route.options.keepsTop)
            closeAt(size_t(i), std::nullopt);
    }
}

bool Navigator::closeAt(size_t index, const RouteResult& result)
{
    // The route is moved out before it is erased, so its layer and completion outlive the erase.
    Route route = std::move(routes_[index]);
    routes_.erase(routes_.begin() + std::ptrdiff_t(index));
    // Checked after the erase: the index equals the new size only if it was the last route;
    // closing index 2 of 3 leaves size 2.
    const bool wasTop = index == routes_.size();
    if (route.layer) {
        // Only a top page on a visible navigator slides out; dialogs and covered pages vanish at
        // once.
        if (route.kind == RouteKind::page && wasTop && isVisible())
            slideOut(route.layer, route.layer->grab());
        else {
            route.layer->hide();
            route.layer->deleteLater();
        }
    }
    updateVisibility();
    if (wasTop)
        focusTop();
    Q_EMIT routesChanged();
    // The stack is settled before the continuation runs, so it may push again.
    route.completion.complete(result);
    return true;
}

bool Navigator::closeRouteWithAbove(const QWidget* widget, const RouteResult& result)
{
    const int index = routeIndexOf(widget);
    if (index <= 0)
        return false;
    // Closing only the top route needs no combined picture.
    if (size_t(index) == routes_.size() - 1)
        return closeAt(size_t(index), result);
    // The route and everything above it are moved out together.
    std::vector<Route> closing(std::make_move_iterator(routes_.begin() + index),
                               std::make_move_iterator(routes_.end()));
    routes_.erase(routes_.begin() + index, routes_.end());
    Route& bottom = closing.front();
    if (bottom.layer && bottom.kind == RouteKind::page && isVisible()) {
        // The picture that slides out is what is on screen now: the page with
        // the layers above it drawn over it.
        QPixmap picture = bottom.layer->grab();
        {
            QPainter painter(&picture);
            for (size_t i = 1; i < closing.size(); ++i) {
                QWidget* layer = closing[i].layer;
                if (layer && layer->isVisible())
                    layer->render(&painter, layer->pos() - bottom.layer->pos(), QRegion(), QWidget::DrawChildren);
            }
        }
        for (size_t i = 1; i < closing.size(); ++i) {
            if (QWidget* layer = closing[i].layer) {
                layer->hide();
                layer->deleteLater();
            }
        }
        slideOut(bottom.layer, std::move(picture));
    } else {
        for (Route& route : closing) {
            if (route.layer) {
                route.layer->hide();
                route.layer->deleteLater();
            }
        }
    }
    updateVisibility();
    focusTop();
    Q_EMIT routesChanged();
    // Routes complete from the top down; only the route asked for receives the result. Closing
    // page P under dialogs D1 and D2 completes D2 and D1 with nullopt, then P with the result.
    for (auto it = closing.rbegin(); it != closing.rend(); ++it)
        it->completion.complete(std::next(it) == closing.rend() ? result : std::nullopt);
    return true;
}

int Navigator::routeIndexOf(const QWidget* widget) const
{
    // The search starts at the top, so the topmost layer containing the widget wins.
    for (int i = int(routes_.size()) - 1; i >= 0; --i) {
        const QWidget* layer = routes_[size_t(i)].layer;
        if (layer && (layer == widget || layer->isAncestorOf(widget)))
            return i;
    }
    return -1;
}

bool Navigator::handleBack()
{
    if (routes_.empty())
        return false;
    Route& topRoute = routes_.back();
    // A dialog on top always consumes back: its own handler runs, or it closes if backDismissible,
    // or nothing happens.
    if (topRoute.kind == RouteKind::dialog) {
        if (topRoute.options.onBack) {
            // It may close this route and the page under it; the handler outlives that.
            const auto onBack = topRoute.options.onBack;
            onBack();
        } else if (topRoute.options.backDismissible) {
            closeTopRoute();
        }
        return true;
    }
    // The root page alone returns false, so the caller decides what back means there.
    if (routes_.size() <= 1)
        return false;
    // A back handler that returns false keeps the page open, but back is still consumed.
    if (topRoute.backHandler && !topRoute.backHandler())
        return true;
    closeTopRoute();
    return true;
}

void Navigator::setBackHandler(QWidget* page, BackHandler handler)
{
    const int index = routeIndexOf(page);
    // A widget outside every route is ignored.
    if (index >= 0)
        routes_[size_t(index)].backHandler = std::move(handler);
}

// For a dialog this is the caller's content, not the dimming layer.
QWidget* Navigator::top() const { return routes_.empty() ? nullptr : routes_.back().content.data(); }

Navigator::RouteKind Navigator::topKind() const
{
    return routes_.empty() ? RouteKind::page : routes_.back().kind;
}

QWidget* Navigator::topPage() const
{
    for (auto it = routes_.rbegin(); it != routes_.rend(); ++it) {
        if (it->kind == RouteKind::page)
            return it->content;
    }
    return nullptr;
}

void Navigator::slideIn(QWidget* layer)
{
    // Any running slide is finished first, so only one page enters at a time and leftover
    // snapshots are gone.
    finishAnimations();
    auto* animation = new QVariantAnimation(this);
    animation->setDuration(kSlideMs);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    // The page starts one full width to the right and ends at x 0.
    animation->setStartValue(width());
    animation->setEndValue(0);
    QPointer<QWidget> target = layer;
    layer->move(width(), 0);
    // The move is tied to the layer's lifetime, so destroying the page disconnects it.
    connect(animation, &QVariantAnimation::valueChanged, layer,
            [target](const QVariant& x) { target->move(x.toInt(), 0); });
    connect(animation, &QVariantAnimation::finished, this, [this, target] {
        if (target)
            target->move(0, 0);
        // Once the slide ends, the page it covered is hidden.
        updateVisibility();
    });
    // updateVisibility and eventFilter read this to tell whether a slide is running.
    entering_ = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// The closed page goes at once, so that none of its timers or loops runs after it
// closed; what slides out is a picture of it.
void Navigator::slideOut(QWidget* layer, QPixmap picture)
{
    // A previous snapshot is dropped before a new one is made.
    finishAnimations();
    auto* ghost = new PageSnapshot(std::move(picture), this);
    ghost->setGeometry(layer->geometry());
    layer->hide();
    layer->deleteLater();
    ghost->show();
    ghost->raise();
    // The animation is a child of the snapshot, so deleting the snapshot early also deletes its
    // animation.
    auto* animation = new QVariantAnimation(ghost);
    animation->setDuration(kSlideMs);
    animation->setEasingCurve(QEasingCurve::InCubic);
    // The snapshot slides from its current x to the right edge.
    animation->setStartValue(ghost->x());
    animation->setEndValue(width());
    // Recorded so that finishAnimations can remove it before its slide ends.
    leaving_.push_back(ghost);
    connect(animation, &QVariantAnimation::valueChanged, ghost,
            [ghost](const QVariant& x) { ghost->move(x.toInt(), 0); });
    connect(animation, &QVariantAnimation::finished, ghost, [ghost] {
        ghost->hide();
        ghost->deleteLater();
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void Navigator::finishAnimations()
{
    if (entering_) {
        // Jumping to the end applies the last value, which puts the entering page at x 0, before
        // the animation is stopped.
        entering_->setCurrentTime(entering_->duration());
        entering_->stop();
    }
    for (auto& leaving : leaving_) {
        if (leaving) {
            leaving->hide();
            leaving->deleteLater();
        }
    }
    leaving_.clear();
}

// Only the top page and what lies above it is shown; while a page slides in,
// the page it covers stays visible beneath it.
void Navigator::updateVisibility()
{
    // The topmost page is found first; every route below it is covered.
    int topPageIndex = -1;
    for (int i = int(routes_.size()) - 1; i >= 0; --i) {
        if (routes_[size_t(i)].kind == RouteKind::page) {
            topPageIndex = i;
            break;
        }
    }
    const bool sliding = entering_ && entering_->state() == QAbstractAnimation::Running;
    for (int i = 0; i < int(routes_.size()); ++i) {
        QWidget* layer = routes_[size_t(i)].layer;
        if (!layer)
            continue;
        const bool coveredBelow = i < topPageIndex;
        const bool showBeneathSlide = sliding && coveredBelow && i >= topPageIndex - 1;
        // With [P0, P1, D] and P1 sliding in, P0 stays visible as the page beneath the slide; when
        // the slide ends, P0 is hidden. Routes further down stay hidden either way, and dialogs
        // above the top page are always shown.
        layer->setVisible(!coveredBelow || showBeneathSlide);
    }
    // A page that slides out stays above the routes it uncovers, and below the
    // dialogs opened after it: the daily limit's notice lies over the catalogue,
    // and the picture of the page goes out dimmed underneath it.
}

void Navigator::focusTop()
{
    if (routes_.empty())
        return;
    Route& topRoute = routes_.back();
    // Focus goes back to the widget remembered when this route was covered, if it is still
    // visible.
    if (topRoute.lastFocus && topRoute.lastFocus->isVisible()) {
        topRoute.lastFocus->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (topRoute.layer) {
        // A layer with no focus policy gets one so that setFocus takes effect and keys stop
        // reaching the routes below.
        if (topRoute.layer->focusPolicy() == Qt::NoFocus && !topRoute.layer->focusProxy())
            topRoute.layer->setFocusPolicy(Qt::StrongFocus);
        topRoute.layer->setFocus(Qt::OtherFocusReason);
    }
}

void Navigator::resizeEvent(QResizeEvent*)
{
    // Running slides are finished because their end positions were computed from the old width.
    finishAnimations();
    for (Route& route : routes_) {
        if (route.layer)
            route.layer->setGeometry(rect());
    }
}

bool Navigator::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        // While a page slides in, the one it covers takes no more taps: a second
        // quick tap on "open" would push the page twice.
        const bool sliding = entering_ && entering_->state() == QAbstractAnimation::Running;
        if (sliding && watched->isWidgetType() && routes_.size() > 1) {
            auto* target = static_cast<QWidget*>(watched);
            const int index = routeIndexOf(target);
            // Presses on the top route still get through; presses on any route below it are
            // swallowed.
            if (index >= 0 && index < int(routes_.size()) - 1)
                return true;
        }
    }
    // Auto-repeated Escape is ignored, so holding the key down closes only one route.
    const bool isBack = (event->type() == QEvent::KeyPress
                         && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
                         && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
                        || (event->type() == QEvent::MouseButtonPress
                            && static_cast<QMouseEvent*>(event)->button() == Qt::BackButton);
    if (!isBack || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // The filter sees every object in the application, so only events aimed at the navigator or
    // its descendants count.
    if (widget != this && !isAncestorOf(widget))
        return false;
    // Back is consumed even when handleBack returns false.
    handleBack();
    return true;
}
