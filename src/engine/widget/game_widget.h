#pragma once

#include "engine/game/frame_ticker.h"
#include "engine/game/pyrix_game.h"
#include "engine/widget/held_keys.h"

#include <QString>
#include <QWidget>
#include <memory>

namespace pyrix {

class GamePointerInput;
class GameRenderBox;

// The view that hosts one game on a screen. It paints the game's background
// colour and then the game, tells the game its canvas size on every layout,
// loads and mounts it once, runs its frame loop, hands it the keys, and removes
// it when the view goes.
//
// Painting is plain raster QPainter: the red-blue drawing relies on exact
// multiply blending, which an OpenGL surface does not give.
//
// On the first layout after the view is shown the game gets, in this order:
// onGameResize, onLoad, onMount, update(0); then the frame loop starts. A
// layout of zero width and height does nothing, so an unshown area never loads
// the game.
class GameWidget : public QWidget {
    Q_OBJECT

public:
    struct Options {
        bool autofocus = true;
        // The frame loop's clock; tests hand in their own to drive time exactly.
        MonotonicClock clock;
    };

    // Throws std::logic_error when another view already shows the game.
    explicit GameWidget(std::shared_ptr<PyrixGame> game, QWidget* parent = nullptr);
    GameWidget(std::shared_ptr<PyrixGame> game, Options options, QWidget* parent = nullptr);
    // Stops the loop, detaches, pauses, removes the game (every onRemove) and
    // calls its onDispose; the game may be destroyed only after that.
    ~GameWidget() override;

    PyrixGame& game() const { return *game_; }
    const std::shared_ptr<PyrixGame>& gamePtr() const { return game_; }
    // The old game is paused and removed without onDispose, then the new one
    // starts. Throws std::logic_error when another view already shows the new one.
    void setGame(std::shared_ptr<PyrixGame> game);

    // Present from the moment the game is loaded and mounted until it leaves the view.
    GameRenderBox* renderBox() const { return renderBox_.get(); }
    const QSet<int>& heldKeys() const { return heldKeys_.keys(); }
    bool hasLoadFailed() const { return loadState_ == LoadState::failed; }
    const QString& loadError() const { return loadError_; }

    QSize sizeHint() const override { return {640, 360}; }

protected:
    void showEvent(QShowEvent* event) override;
    // A view that is not shown (its page closed and waiting to be deleted, say)
    // runs no frames, so its game can neither play on nor open a dialog.
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Tab and Backtab belong to the game, like every other key.
    bool focusNextPrevChild(bool next) override { return false; }

    // Pointer input: a click only takes the keyboard focus here; taps, drags and
    // hover are routed to the game by GamePointerInput, which watches the mouse
    // events and takes the left button's presses itself (focusing the view first).
    void mousePressEvent(QMouseEvent* event) override;

private:
    enum class LoadState { notStarted, loading, ready, failed };

    // The game is there and attached to no other view.
    void initCurrentGame(std::shared_ptr<PyrixGame> game);
    void disposeCurrentGame(bool callGameOnDispose);
    void takeFirstLayout();
    void applyLayout();
    void startLoading();
    void finishLoading();
    void failLoading(const QString& reason);
    void handleKeyEvent(QKeyEvent* event);
    void releaseHeldKeys();
    void onGameStateChange();

    std::shared_ptr<PyrixGame> game_;
    Options options_;
    std::unique_ptr<GameRenderBox> renderBox_;
    PyrixGame::ListenerId listenerId_ = 0;
    HeldKeys heldKeys_;
    // A child of the view: it watches the view's mouse events and feeds them to the game.
    GamePointerInput* pointerInput_ = nullptr;
    LoadState loadState_ = LoadState::notStarted;
    QString loadError_;
    // The first layout is taken only once the view is shown and laid out: a
    // provisional size from before would make the games lay out twice.
    bool layoutTaken_ = false;
    bool firstLayoutQueued_ = false;
    // Changes with every hosted game, so a late load of a replaced game is dropped.
    quint64 generation_ = 0;
};

} // namespace pyrix
