/*
 * Binds a game to its view. attach registers the box with the game, builds a GameLoop whose frames
 * go through gameLoopCallback, and follows the application's state; detach undoes all three. The
 * loop runs only while the box is attached, the game is shown and it is not paused. setHostShown
 * and the game's pause and resume reach the loop through startLoop and stopLoop.
 */
#include "engine/game/game_render_box.h"

#include "engine/game/app_lifecycle_state.h"
#include "engine/game/pyrix_game.h"

#include <QGuiApplication>
#include <QPainter>

namespace pyrix {

GameRenderBox::GameRenderBox(PyrixGame& game, Host host) : game_(game), host_(std::move(host)) {}

GameRenderBox::~GameRenderBox() { detach(); }

void GameRenderBox::attach()
{
    if (attached_) {
        return;
    }
    // This is called before any state is set, so if another box holds the game and this throws,
    // this box stays detached with no loop.
    game_.attach(this);
    attached_ = true;
    gameLoop_ = std::make_unique<GameLoop>([this](double dt) { gameLoopCallback(dt); }, host_.clock);
    if (!game_.paused() && hostShown_) {
        gameLoop_->start();
    }
    // Lifecycle tracking needs a GUI application; without one no connection is made.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        lifecycleConnection_ = QObject::connect(app, &QGuiApplication::applicationStateChanged,
                                                [this](Qt::ApplicationState state) { applicationStateChanged(state); });
    }
}

void GameRenderBox::detach()
{
    if (!attached_) {
        return;
    }
    // Disconnecting first keeps any further state change from reaching a game this box is leaving.
    QObject::disconnect(lifecycleConnection_);
    if (gameLoop_) {
        gameLoop_->dispose();
        gameLoop_.reset();
    }
    attached_ = false;
    // The game is released only if it still points at this box, so another box's attachment is
    // left in place.
    if (game_.renderBox() == this) {
        game_.detach();
    }
}

void GameRenderBox::startLoop()
{
    if (gameLoop_ && hostShown_) {
        gameLoop_->start();
    }
}

void GameRenderBox::setHostShown(bool shown)
{
    if (shown == hostShown_) {
        return;
    }
    hostShown_ = shown;
    if (!shown) {
        stopLoop();
    } else if (!game_.paused()) {
        startLoop();
    }
}

void GameRenderBox::stopLoop()
{
    if (gameLoop_) {
        gameLoop_->stop();
    }
}

void GameRenderBox::gameLoopCallback(double dt)
{
    if (!attached_) {
        return;
    }
    // The repaint is only scheduled, so asking first changes nothing for the frame,
    // and the update may be the last thing that runs if it ends the game's view.
    if (host_.requestRepaint) {
        host_.requestRepaint();
    }
    game_.update(dt);
}

void GameRenderBox::paint(QPainter& canvas)
{
    // Saving and restoring around render keeps painter state changed by the game from leaking into
    // the host's drawing.
    canvas.save();
    game_.render(canvas);
    canvas.restore();
}

void GameRenderBox::applicationStateChanged(Qt::ApplicationState state)
{
    game_.lifecycleStateChange(lifecycleStateOf(state));
}

Vec2 GameRenderBox::globalToLocal(const Vec2& point) const
{
    return host_.globalToLocal ? host_.globalToLocal(point) : point;
}

} // namespace pyrix
