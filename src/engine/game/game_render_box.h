#pragma once

#include "engine/game/frame_ticker.h"
#include "engine/game/game_loop.h"
#include "engine/geometry/vec2.h"

#include <QMetaObject>
#include <functional>
#include <memory>

class QPainter;

namespace pyrix {

class PyrixGame;

// What binds a game to the view that shows it: while attached it runs the
// game's frame loop, follows the application's lifecycle for the game and
// paints the game. The view supplies how to repaint and how to map screen points.
class GameRenderBox {
public:
    struct Host {
        std::function<void()> requestRepaint;
        std::function<Vec2(const Vec2&)> globalToLocal;
        MonotonicClock clock;
    };

    GameRenderBox(PyrixGame& game, Host host);
    ~GameRenderBox();
    GameRenderBox(const GameRenderBox&) = delete;
    GameRenderBox& operator=(const GameRenderBox&) = delete;

    // Attaches the game (std::logic_error when another view holds it), starts the
    // loop unless the game is paused or not shown, and follows the application's state.
    void attach();
    void detach();
    bool isAttached() const { return attached_; }

    // Starts the loop, unless the host does not show the game now.
    void startLoop();
    void stopLoop();
    // Whether the host shows the game. A game that is not shown gets no frames:
    // the loop stops and starts again, unless the game is paused, when it shows.
    void setHostShown(bool shown);
    bool isHostShown() const { return hostShown_; }
    GameLoop* gameLoop() { return gameLoop_.get(); }

    void gameLoopCallback(double dt);
    void paint(QPainter& canvas);
    void applicationStateChanged(Qt::ApplicationState state);
    Vec2 globalToLocal(const Vec2& point) const;

    PyrixGame& game() { return game_; }

private:
    PyrixGame& game_;
    Host host_;
    std::unique_ptr<GameLoop> gameLoop_;
    QMetaObject::Connection lifecycleConnection_;
    bool attached_ = false;
    bool hostShown_ = true;
};

} // namespace pyrix
