/*
 * Acts as the root of a game. It owns a world and a camera whose viewport defines the game's size,
 * and it runs the tree's update and render when it has no parent. It loads once and keeps the
 * result as a future. It also stands between the game and the one GameRenderBox showing it: pause
 * state is kept here and applied to that box's loop. Lifecycle pauses are marked apart from
 * explicit ones, so that only they are undone automatically.
 */
#include "engine/game/pyrix_game.h"

#include "engine/camera/camera_component.h"
#include "engine/camera/viewport.h"
#include "engine/camera/world.h"
#include "engine/game/game_render_box.h"
#include "engine/gestures/input_dispatchers.h"

#include <QCoreApplication>
#include <QPromise>
#include <stdexcept>

namespace pyrix {

namespace {
QFuture<void> failedFuture(std::exception_ptr error)
{
    // A promise that is started, given the exception and finished yields a finished future that
    // rethrows on waitForFinished.
    QPromise<void> promise;
    promise.start();
    promise.setException(error);
    promise.finish();
    return promise.future();
}
} // namespace

PyrixGame::PyrixGame()
    : world_(std::make_shared<World>()), camera_(std::make_shared<CameraComponent>())
{
    camera_->setWorld(world_.get());
    // The game is not mounted yet, so both go straight into the child set.
    add(camera_);
    add(world_);
}

PyrixGame::~PyrixGame() = default;

const char* PyrixGame::attachmentError()
{
    return "      Game attachment error:\n"
           "      A game instance can only be attached to one widget at a time.\n"
           "      ";
}

const Vec2& PyrixGame::size() { return camera_->viewport().size(); }

void PyrixGame::onGameResize(const Vec2& size)
{
    // The viewport first, so children resized below already read the new size().
    camera_->viewport().setSize(size);
    ComponentTreeRoot::onGameResize(size);
}

void PyrixGame::update(double dt)
{
    // Only a parentless game drives the tree from update. A nested game is reached through
    // updateTree, which runs its own update between processing lifecycle events and updating its
    // children.
    if (!parent()) {
        updateTree(dt);
    }
}

void PyrixGame::updateTree(double dt)
{
    processLifecycleEvents();
    if (parent()) {
        update(dt);
    }
    updateChildren(dt);
    processRebalanceEvents();
}

void PyrixGame::render(QPainter& canvas)
{
    if (!parent()) {
        renderTree(canvas);
    }
}

void PyrixGame::renderTree(QPainter& canvas)
{
    if (parent()) {
        render(canvas);
    }
    renderChildren(canvas);
}

bool PyrixGame::containsLocalPoint(const Vec2& point) const
{
    if (!hasCanvasSize()) {
        return false;
    }
    const Vec2& canvas = canvasSize();
    // Half-open on both axes: on an 800 by 600 canvas, (0, 0) is inside and (800, 0) is not;
    // without a canvas size nothing is inside.
    return point.x() >= 0 && point.x() < canvas.x() && point.y() >= 0 && point.y() < canvas.y();
}

QFuture<void> PyrixGame::load()
{
    // onLoad runs at most once; every later call, even after a failure, gets the same cached
    // future.
    if (onLoadFuture_) {
        return *onLoadFuture_;
    }
    std::optional<QFuture<void>> own;
    try {
        own = onLoad();
    } catch (...) {
        onLoadFuture_ = failedFuture(std::current_exception());
        return *onLoadFuture_;
    }
    if (!own) {
        setLoaded();
        onLoadFuture_ = QtFuture::makeReadyFuture();
        return *onLoadFuture_;
    }
    // A finished future is settled at once. waitForFinished rethrows any exception stored in it,
    // which is turned into a failed future; otherwise the game is marked loaded now.
    if (own->isFinished() && !own->isCanceled()) {
        try {
            own->waitForFinished();
        } catch (...) {
            onLoadFuture_ = failedFuture(std::current_exception());
            return *onLoadFuture_;
        }
        setLoaded();
        onLoadFuture_ = QtFuture::makeReadyFuture();
        return *onLoadFuture_;
    }
    // The loaded bit is set on the application's thread; nothing runs once the game is gone.
    const std::weak_ptr<Component> weak = weak_from_this();
    auto markLoaded = [weak] {
        if (const ComponentPtr self = weak.lock()) {
            self->setLoaded();
        }
    };
    // With an application object the continuation runs in that object's thread; without one it
    // runs wherever the future completes.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        onLoadFuture_ = own->then(app, markLoaded);
    } else {
        onLoadFuture_ = own->then(markLoaded);
    }
    return *onLoadFuture_;
}

void PyrixGame::onComponentMounted(Component& component) { installInputDispatchers(component); }

void PyrixGame::mount()
{
    onMount();
    setMounted();
}

void PyrixGame::attach(GameRenderBox* box)
{
    // A second attach throws with attachmentError's text until detach clears the pointer.
    if (renderBox_) {
        throw std::logic_error(attachmentError());
    }
    renderBox_ = box;
    isInternalRefresh_ = false;
}

void PyrixGame::detach() { renderBox_ = nullptr; }

Vec2 PyrixGame::convertGlobalToLocalCoordinate(const Vec2& point) const
{
    return renderBox_ ? renderBox_->globalToLocal(point) : point;
}

void PyrixGame::pauseEngine()
{
    // An explicit pause clears the lifecycle mark, so a later foreground event does not resume it.
    pausedByLifecycle_ = false;
    paused_ = true;
    if (renderBox_) {
        renderBox_->stopLoop();
    }
}

void PyrixGame::resumeEngine()
{
    pausedByLifecycle_ = false;
    paused_ = false;
    if (renderBox_) {
        renderBox_->startLoop();
    }
}

void PyrixGame::lifecycleStateChange(AppLifecycleState state)
{
    switch (state) {
    case AppLifecycleState::resumed:
    case AppLifecycleState::inactive:
        // Inactive counts as foreground here, and only a game the lifecycle paused is resumed.
        if (pausedByLifecycle_) {
            resumeEngine();
        }
        break;
    case AppLifecycleState::detached:
    case AppLifecycleState::hidden:
    case AppLifecycleState::paused:
        // An already paused game is left unmarked, so it stays paused on return. Otherwise the
        // mark is set after pauseEngine, because pauseEngine clears it.
        if (!paused_) {
            pauseEngine();
            pausedByLifecycle_ = true;
        }
        break;
    }
}

PyrixGame::ListenerId PyrixGame::addGameStateListener(GameStateListener listener)
{
    if (notifying_) {
        throw std::logic_error("Concurrent modification during iteration");
    }
    const ListenerId id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void PyrixGame::removeGameStateListener(ListenerId id)
{
    if (notifying_) {
        throw std::logic_error("Concurrent modification during iteration");
    }
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void PyrixGame::refreshWidget(bool isInternalRefresh)
{
    isInternalRefresh_ = isInternalRefresh;
    notifying_ = true;
    // The guard clears notifying_ on exit even when a listener throws, so adds and removes are not
    // locked out afterwards.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{notifying_};
    // A listener that adds or removes a listener during this loop gets a logic_error, so the
    // vector cannot change under the iteration.
    for (const auto& entry : listeners_) {
        entry.second();
    }
}

} // namespace pyrix
