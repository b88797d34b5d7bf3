#pragma once

#include "engine/components/core/component_tree_root.h"
#include "engine/game/app_lifecycle_state.h"

#include <QColor>
#include <QFuture>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pyrix {

class CameraComponent;
class GameRenderBox;
class World;

// The root of one running game: its component tree, its camera and world, the
// canvas size and the per-frame tick. Games derive from it, are owned by a
// std::shared_ptr and are hosted by a GameWidget, which sizes, loads, mounts,
// ticks and paints them and removes them when it goes.
class PyrixGame : public ComponentTreeRoot {
public:
    using GameStateListener = std::function<void()>;
    using ListenerId = int;

    PyrixGame();
    ~PyrixGame() override;

    World& world() { return *world_; }
    CameraComponent& camera() { return *camera_; }
    // The layout size: the camera viewport's size, equal to the canvas size. The
    // vector is the game's own and later resizes change it in place; keep a copy
    // to remember a size. A std::logic_error before the first resize.
    const Vec2& size();

    // Overrides call this first.
    void onGameResize(const Vec2& size) override;
    // Overrides call this as their base update; it runs the whole tree's tick.
    void update(double dt) override;
    void updateTree(double dt) override;
    // Overrides that draw a layer above the tree call this first.
    void render(QPainter& canvas) override;
    void renderTree(QPainter& canvas) override;
    // The whole canvas.
    bool containsLocalPoint(const Vec2& point) const override;
    // Gives the game its tap and drag dispatchers once a component with those mixins mounts.
    void onComponentMounted(Component& component) override;

    // Painted behind the game.
    virtual QColor backgroundColor() const { return QColor::fromRgba(0xFF000000); }
    // Called when the game view goes away, after the game was removed.
    virtual void onDispose() {}

    // The game's own onLoad, run once; the game counts as loaded when it finishes.
    // A throwing or failed onLoad gives a failed future.
    QFuture<void> load();
    // onMount, then the mounted bit: the children so far are queued to mount.
    void mount();

    // Throws std::logic_error when the game is already attached to a view.
    void attach(GameRenderBox* box);
    void detach();
    bool isAttached() const { return renderBox_ != nullptr; }
    GameRenderBox* renderBox() const { return renderBox_; }
    // A point on the screen in canvas coordinates; a copy while not attached.
    Vec2 convertGlobalToLocalCoordinate(const Vec2& point) const;

    bool paused() const { return paused_; }
    bool pausedByLifecycle() const { return pausedByLifecycle_; }
    void pauseEngine();
    void resumeEngine();
    // The application's return resumes only an engine that its leaving paused.
    virtual void lifecycleStateChange(AppLifecycleState state);

    ListenerId addGameStateListener(GameStateListener listener);
    void removeGameStateListener(ListenerId id);
    // Tells the listeners (the game view) that the game's state changed. A listener
    // that adds or removes listeners meanwhile is a std::logic_error.
    void refreshWidget(bool isInternalRefresh = true);
    bool isInternalRefresh() const { return isInternalRefresh_; }

    static const char* attachmentError();

private:
    std::shared_ptr<World> world_;
    std::shared_ptr<CameraComponent> camera_;
    GameRenderBox* renderBox_ = nullptr;
    bool paused_ = false;
    bool pausedByLifecycle_ = false;
    bool isInternalRefresh_ = false;
    std::optional<QFuture<void>> onLoadFuture_;
    std::vector<std::pair<ListenerId, GameStateListener>> listeners_;
    ListenerId nextListenerId_ = 1;
    bool notifying_ = false;
};

} // namespace pyrix
