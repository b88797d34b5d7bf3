#pragma once

#include "engine/components/core/component.h"
#include "engine/components/core/component_key.h"
#include "engine/components/core/lifecycle_event.h"
#include "engine/components/core/recycled_queue.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace pyrix {

// The root of a component tree: it owns the queue of lifecycle events that it
// applies at the start of every tick, the parents whose children must be
// re-sorted at the end of it, the key index, and the canvas size. A game root
// derives from it and drives, in every tick: processLifecycleEvents(), the
// tree's update, processRebalanceEvents().
class ComponentTreeRoot : public Component {
public:
    explicit ComponentTreeRoot(qint64 priority = 0);
    ~ComponentTreeRoot() override;

    ComponentTreeRoot* asTreeRoot() override { return this; }

    void enqueueAdd(const ComponentPtr& child, const ComponentPtr& parent);
    void enqueueRemove(const ComponentPtr& child, const ComponentPtr& parent);
    void enqueueMove(const ComponentPtr& child, const ComponentPtr& newParent);
    // Cancels the queued add of child under parent; false when there is none.
    bool dequeueAdd(const Component& child, const Component& parent);
    // Cancels every queued add or move of child, whatever its parent; false when there is none.
    bool dequeueAddOrMove(const Component& child);
    void dequeueRemove(const Component& child);
    void enqueueRebalance(Component& parent);

    void processLifecycleEvents();
    void processRebalanceEvents();

    void registerKey(const ComponentKey& key, const ComponentPtr& component);
    void unregisterKey(const ComponentKey& key);
    ComponentPtr findByKey(const ComponentKey& key) const;

    // Stores the size, then passes it on to the children and the waiting ones.
    void onGameResize(const Vec2& size) override;
    void handleResize(const Vec2& size) override;
    bool hasCanvasSize() const { return canvasSize_.has_value(); }
    // Reading it before the first resize is a programming error (std::logic_error).
    const Vec2& canvasSize() const;

    // The tree leaves its view: every component gets onRemove (deepest and last
    // first, the root last) and stops counting as mounted; queued changes are dropped.
    void finalizeRemoval();

    // Told of every component that joins or leaves the mounted tree, after its
    // onMount and after its onRemove: input dispatchers hook in here to find the
    // components with their mixins.
    virtual void onComponentMounted(Component& component) {}
    virtual void onComponentRemoved(Component& component) {}

    RecycledQueue<LifecycleEvent>& queue() { return queue_; }

private:
    void enqueue(LifecycleEventKind kind, const ComponentPtr& child, const ComponentPtr& parent);
    LifecycleEventStatus handleAdd(const ComponentPtr& child, const ComponentPtr& parent);
    LifecycleEventStatus handleRemove(const ComponentPtr& child, const ComponentPtr& parent);
    LifecycleEventStatus handleMove(const ComponentPtr& child, const ComponentPtr& newParent);
    ComponentPtr held(const ComponentPtr& component) const;
    void block(Component* component);
    static bool isBlocked(const Component* component) { return component && component->has(blockedBit); }
    void clearBlocked();
    void dropQueuedEvents();

    std::unordered_map<ComponentKey, ComponentPtr> index_;
    RecycledQueue<LifecycleEvent> queue_;
    // Held by identity for one pass; each also carries the blocked bit.
    std::vector<Component*> blocked_;
    std::vector<ComponentPtr> rebalanceParents_;
    std::vector<ComponentPtr> rebalanceScratch_;
    std::optional<Vec2> canvasSize_;
};

} // namespace pyrix
