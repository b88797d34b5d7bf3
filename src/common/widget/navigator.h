#pragma once

#include <QPixmap>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QVariantAnimation;

// What a closed route gives back: its result, or nothing when it was closed
// without one (a barrier tap, the back action, "close the top route").
using RouteResult = std::optional<QVariant>;

// The completion of one pushed route. It fires exactly once, when the route
// closes; a continuation whose context object is gone by then is dropped.
class RouteCompletion {
public:
    using Continuation = std::function<void(const RouteResult&)>;

    RouteCompletion();
    // A completion that has already fired with "no result" (a route that could not open).
    static RouteCompletion alreadyClosed();
    // Runs `continuation` when the route closes, or at once if it already has.
    void then(QObject* context, Continuation continuation) const;
    bool isDone() const;
    // The result once done; "no result" before.
    RouteResult result() const;

private:
    friend class Navigator;
    void complete(const RouteResult& result) const;

    struct State;
    std::shared_ptr<State> state_;
};

struct DialogOptions {
    bool barrierDismissible = true; // a tap outside the dialog closes it
    bool backDismissible = true;    // Esc or the mouse Back button closes it
    // What the back action does instead, when set: a dialog whose page leaves
    // with it takes the same way out as its button.
    std::function<void()> onBack;
    // A question of the page host (the exit confirmation, the daily limit's
    // notice): it stays the top route, and the dialogs a game opens while it is
    // up go beneath it, so a game's card never covers the way out.
    bool keepsTop = false;
};

// One navigator per window: a stack of routes, each a page (slid in from the
// right) or a modal dialog (an in-window layer above a dimming barrier). The
// first page is never closed. Esc and the mouse Back button anywhere in the
// navigator go to the top route, which may refuse them.
class Navigator : public QWidget {
    Q_OBJECT
public:
    enum class RouteKind { page, dialog };
    // Asked when the back action reaches a page; false keeps the page open.
    using BackHandler = std::function<bool()>;

    explicit Navigator(QWidget* parent = nullptr);
    ~Navigator() override;

    // The process-wide navigator of the root view (navigatorKey).
    static Navigator* root();
    static void setRoot(Navigator* navigator);
    // The navigator that holds `widget`, or null.
    static Navigator* of(const QWidget* widget);
    // The navigator that holds `widget`, else the root one (a view not yet or no
    // longer in a window still opens its dialogs there); null when neither exists.
    static Navigator* ofOrRoot(const QWidget* widget);

    RouteCompletion push(QWidget* page);
    RouteCompletion showDialog(QWidget* content, DialogOptions options = {});

    // Closes whatever is on top, page or dialog; false when only the first page is left.
    bool closeTopRoute(const RouteResult& result = std::nullopt);
    // Closes the route that holds `widget`, wherever it is in the stack.
    bool closeRouteOf(const QWidget* widget, const RouteResult& result = std::nullopt);
    // Closes, with no result and from the top down, the dialogs above the route
    // that holds `widget`, but the host's questions that keep the top; a page
    // above it stops the walk.
    void closeDialogsAbove(const QWidget* widget);
    // Closes the route that holds `widget` and every route above it in one step:
    // a page leaves with the dialogs over it, as the patient sees them, so that it
    // never shows bare. The routes above complete first, topmost first, without a
    // result; the stack is settled before any continuation runs.
    bool closeRouteWithAbove(const QWidget* widget, const RouteResult& result = std::nullopt);
    // The back action: what Esc and the mouse Back button do.
    bool handleBack();
    void setBackHandler(QWidget* page, BackHandler handler);

    int depth() const { return int(routes_.size()); }
    // Whether a route still open holds `widget` (a closed page may linger until deleted).
    bool holds(const QWidget* widget) const { return routeIndexOf(widget) >= 0; }
    // The content of the top route (a page or a dialog's content).
    QWidget* top() const;
    RouteKind topKind() const;
    // The content of the topmost page route.
    QWidget* topPage() const;

Q_SIGNALS:
    void routesChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Route {
        RouteKind kind;
        QPointer<QWidget> layer;   // the page itself, or the dialog's barrier layer
        QPointer<QWidget> content;
        RouteCompletion completion;
        DialogOptions options;
        BackHandler backHandler;
        QPointer<QWidget> lastFocus;
    };

    RouteCompletion addRoute(Route route);
    bool closeAt(size_t index, const RouteResult& result);
    int routeIndexOf(const QWidget* widget) const;
    void slideIn(QWidget* layer);
    void slideOut(QWidget* layer, QPixmap picture);
    void updateVisibility();
    void focusTop();
    void finishAnimations();

    std::vector<Route> routes_;
    QPointer<QVariantAnimation> entering_;
    std::vector<QPointer<QWidget>> leaving_;
};
