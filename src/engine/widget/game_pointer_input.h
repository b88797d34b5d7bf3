#pragma once

#include "engine/game/frame_ticker.h"
#include "engine/gestures/pointer_router.h"

#include <QObject>
#include <QTimer>
#include <memory>

class QMouseEvent;
class QWidget;

namespace pyrix {

class PyrixGame;

// Feeds a game view's mouse into its game's pointer router. It watches the
// view's events (taking only the left button's presses, after focusing the
// view for them), gives every press of the left button a
// fresh pointer id, routes moves with the button held to that pointer and
// moves without it as hover (the view tracks the mouse only for games that
// follow hover), and cancels a press whose release will not come: the window
// or the view goes inactive, hidden or disabled, the focus or the mouse grab
// is taken away (a dialog opened under the pointer).
class GamePointerInput : public QObject {
    Q_OBJECT

public:
    // clock: the view's clock in microseconds (empty: the steady clock).
    GamePointerInput(QWidget& view, const MonotonicClock& clock);
    ~GamePointerInput() override;

    // Cancels every press of the former game.
    void setGame(const std::shared_ptr<PyrixGame>& game);
    void cancelAll();

    PointerRouter& router() { return router_; }
    // What the long-tap timer does when it fires; tests call it after moving their clock.
    void pollTimers();
    bool isLongTapTimerActive() const { return longTapTimer_.isActive(); }
    int activePointerId() const { return activePointerId_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(const QMouseEvent& event);
    void move(const QMouseEvent& event);
    void release(const QMouseEvent& event);
    void cancelActivePointer();
    void armLongTapTimer();

    QWidget& view_;
    PointerRouter router_;
    QTimer longTapTimer_;
    int nextPointerId_ = 1;
    // The left button's press now held, or 0.
    int activePointerId_ = 0;
};

} // namespace pyrix
