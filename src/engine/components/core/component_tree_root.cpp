/*
 * Applies a tree's queued add, remove and move events in passes, holding back every event whose
 * child or parent is still waiting, so each component sees its changes in order. The dequeue
 * methods cancel records in place by turning them into unknown ones, which a later walk drops.
 * Parents whose children changed priority are collected once each, by a flag bit, and re-sorted by
 * processRebalanceEvents. The file also keeps the key index, the canvas size and the teardown of
 * the whole tree.
 */
#include "engine/components/core/component_tree_root.h"

#include "engine/components/core/mounted_components.h"

#include <stdexcept>

namespace pyrix {

namespace {
// Enough for a busy tick of a large game before the first growth.
constexpr std::size_t reservedParents = 64;
} // namespace

ComponentTreeRoot::ComponentTreeRoot(qint64 priority) : Component(priority)
{
    // Reserving up front keeps the first busy ticks from reallocating the blocked list and the
    // rebalance list.
    blocked_.reserve(reservedParents);
    rebalanceParents_.reserve(reservedParents);
}

ComponentTreeRoot::~ComponentTreeRoot() { dropQueuedEvents(); }

// The root's own records must not own the root, or a game dropped with changes
// still queued would keep itself alive for good.
ComponentPtr ComponentTreeRoot::held(const ComponentPtr& component) const
{
    // The aliasing constructor with an empty owner yields a pointer to the root that shares no
    // ownership, while any other component is held normally.
    return component.get() == this ? ComponentPtr(ComponentPtr(), component.get()) : component;
}

void ComponentTreeRoot::enqueue(LifecycleEventKind kind, const ComponentPtr& child, const ComponentPtr& parent)
{
    // addLast hands back a recycled slot that dispose left as unknown with null pointers, so every
    // field is overwritten here.
    LifecycleEvent& e = queue_.addLast();
    e.kind = kind;
    e.child = child;
    e.parent = held(parent);
}

void ComponentTreeRoot::enqueueAdd(const ComponentPtr& child, const ComponentPtr& parent)
{
    enqueue(LifecycleEventKind::add, child, parent);
}

void ComponentTreeRoot::enqueueRemove(const ComponentPtr& child, const ComponentPtr& parent)
{
    enqueue(LifecycleEventKind::remove, child, parent);
}

void ComponentTreeRoot::enqueueMove(const ComponentPtr& child, const ComponentPtr& newParent)
{
    enqueue(LifecycleEventKind::move, child, newParent);
}

bool ComponentTreeRoot::dequeueAdd(const Component& child, const Component& parent)
{
    bool found = false;
    // Only the first matching add is cancelled: with two identical adds queued, one stays.
    queue_.forEachQueued([&](LifecycleEvent& e) {
        if (!found && e.kind == LifecycleEventKind::add && e.child.get() == &child && e.parent.get() == &parent) {
            e.dispose();
            found = true;
        }
    });
    return found;
}

bool ComponentTreeRoot::dequeueAddOrMove(const Component& child)
{
    bool found = false;
    queue_.forEachQueued([&](LifecycleEvent& e) {
        // Unlike dequeueAdd, every match is cancelled, not just the first.
        if ((e.kind == LifecycleEventKind::add || e.kind == LifecycleEventKind::move) && e.child.get() == &child) {
            e.dispose();
            found = true;
        }
    });
    return found;
}

void ComponentTreeRoot::dequeueRemove(const Component& child)
{
    queue_.forEachQueued([&](LifecycleEvent& e) {
        if (e.kind == LifecycleEventKind::remove && e.child.get() == &child) {
            e.dispose();
        }
    });
}

void ComponentTreeRoot::enqueueRebalance(Component& parent)
{
    // The bit keeps a parent in the list at most once until processRebalanceEvents clears it.
    if (parent.has(rebalanceQueuedBit)) {
        return;
    }
    parent.set(rebalanceQueuedBit);
    rebalanceParents_.push_back(held(parent.shared_from_this()));
}

void ComponentTreeRoot::block(Component* component)
{
    if (component && !component->has(blockedBit)) {
        // The bit makes isBlocked a constant-time test, and the list lets clearBlocked reset
        // exactly the components it marked.
        component->set(blockedBit);
        blocked_.push_back(component);
    }
}

void ComponentTreeRoot::clearBlocked()
{
    for (Component* component : blocked_) {
        component->clear(blockedBit);
    }
    blocked_.clear();
}

void ComponentTreeRoot::processLifecycleEvents()
{
    // Passes repeat until one completes nothing, since an event done in one pass can let an event
    // skipped earlier in that pass succeed on the next.
    bool completedSome = true;
    while (completedSome) {
        completedSome = false;
        // The walk reads the end at every step, so events queued by handlers during this pass are
        // reached in this same pass.
        for (RecycledQueue<LifecycleEvent>& walk = queue_.iterator(); walk.moveNext();) {
            LifecycleEvent& event = walk.current();
            // Held for the handler: it may cancel or recycle this very record.
            const ComponentPtr child = event.child;
            const ComponentPtr parent = event.parent;
            if (isBlocked(child.get()) || isBlocked(parent.get())) {
                // A skipped event holds back the later events of its own child and
                // parent too, so every component sees its events in order.
                block(child.get());
                block(parent.get());
                continue;
            }
            // An unknown record was cancelled by a dequeue method; it counts as done, is removed
            // and forces one more pass.
            LifecycleEventStatus status = LifecycleEventStatus::done;
            switch (event.kind) {
            case LifecycleEventKind::unknown:
                break;
            case LifecycleEventKind::add:
                status = handleAdd(child, parent);
                break;
            case LifecycleEventKind::remove:
                status = handleRemove(child, parent);
                break;
            case LifecycleEventKind::move:
                status = handleMove(child, parent);
                break;
            }
            if (status == LifecycleEventStatus::done) {
                walk.removeCurrent();
                completedSome = true;
            } else {
                block(child.get());
                block(parent.get());
            }
        }
        // Blocking lasts one pass only, so the next pass retries every remaining event from the
        // start of the queue.
        clearBlocked();
    }
}

LifecycleEventStatus ComponentTreeRoot::handleAdd(const ComponentPtr& child, const ComponentPtr& parent)
{
    // A child that failed to load is dropped; its parent link is undone only if it still points at
    // this parent, so a link to another parent is kept.
    if (child->hasLoadFailed()) {
        if (child->parent_ == parent.get()) {
            child->parent_ = nullptr;
        }
        return LifecycleEventStatus::done;
    }
    // The link is set only when absent, so an existing link stays as it is.
    if (parent->isMounted() && child->isLoaded()) {
        if (!child->parent_) {
            child->parent_ = parent.get();
        }
        child->mount();
        return LifecycleEventStatus::done;
    }
    // Nothing starts under an unmounted parent; loading is started at most once, and the event
    // stays blocked until the child is loaded or has failed.
    if (parent->isMounted() && !child->isLoading()) {
        child->startLoading();
    }
    return LifecycleEventStatus::block;
}

LifecycleEventStatus ComponentTreeRoot::handleRemove(const ComponentPtr& child, const ComponentPtr& parent)
{
    if (!child->parent_) {
        if (parent->children_) {
            parent->children_->remove(*child);
        }
    } else {
        child->unmount();
    }
    return LifecycleEventStatus::done;
}

LifecycleEventStatus ComponentTreeRoot::handleMove(const ComponentPtr& child, const ComponentPtr& newParent)
{
    if (child->parent_) {
        if (child->isMounted()) {
            child->unmount();
        } else {
            // It was never mounted where it sat, so it gets no onRemove there.
            child->leaveFormerParentSet();
            child->parent_ = nullptr;
        }
    }
    // Only a mounted new parent takes the child by direct link and mount; otherwise the child goes
    // through addChild.
    if (newParent->isMounted()) {
        child->parent_ = newParent.get();
        child->mount();
    } else {
        newParent->addChild(child);
    }
    return LifecycleEventStatus::done;
}

void ComponentTreeRoot::processRebalanceEvents()
{
    // Swapped out, so a priority change made while re-sorting waits for the next tick.
    rebalanceScratch_.swap(rebalanceParents_);
    for (const ComponentPtr& parent : rebalanceScratch_) {
        // The bit is cleared before re-sorting, so a change made now queues the parent afresh into
        // the emptied list for the next tick.
        parent->clear(rebalanceQueuedBit);
        if (!parent->children_) {
            continue;
        }
        parent->children_->rebalance();
    }
    rebalanceScratch_.clear();
}

void ComponentTreeRoot::registerKey(const ComponentKey& key, const ComponentPtr& component)
{
    // Registering a key again replaces the component held under it.
    index_[key] = component;
}

void ComponentTreeRoot::unregisterKey(const ComponentKey& key) { index_.erase(key); }

ComponentPtr ComponentTreeRoot::findByKey(const ComponentKey& key) const
{
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : found->second;
}

void ComponentTreeRoot::onGameResize(const Vec2& size)
{
    // After the first resize the stored vector is updated in place, so a reference from canvasSize
    // stays valid across resizes.
    if (canvasSize_) {
        canvasSize_->setFrom(size);
    } else {
        canvasSize_.emplace(size.x(), size.y());
    }
    handleResize(size);
}

void ComponentTreeRoot::handleResize(const Vec2& size)
{
    Component::handleResize(size);
    // Queued adds whose child is loading or loaded pass the size on as well; cancelled records
    // fail the kind test before their null child is touched.
    queue_.forEachQueued([&size](LifecycleEvent& e) {
        if (e.kind == LifecycleEventKind::add && (e.child->isLoading() || e.child->isLoaded())) {
            e.child->onGameResize(size);
        }
    });
}

const Vec2& ComponentTreeRoot::canvasSize() const
{
    if (!canvasSize_) {
        throw std::logic_error("The canvas size is read before the first resize");
    }
    return *canvasSize_;
}

void ComponentTreeRoot::finalizeRemoval()
{
    dropQueuedEvents();
    rebalanceParents_.clear();
    // Children go from last to first, and the index is rechecked against the current size so a set
    // that shrank during the loop is not read past its end.
    for (int i = children_ ? children_->size() - 1 : -1; i >= 0; --i) {
        if (i >= children_->size()) {
            continue;
        }
        // The copy keeps the child alive while its subtree leaves the tree.
        const ComponentPtr child = children_->ptrAt(i);
        child->forEachDescendant(
            [this](Component& c) {
                const bool wasMounted = c.isMounted();
                c.leaveTree();
                // Only components that were mounted before leaving are reported as removed.
                if (wasMounted) {
                    onComponentRemoved(c);
                }
                return true;
            },
            true);
    }
    onRemove();
    // The process-wide mounted count drops only for a mounted root, in step with its mount.
    if (isMounted()) {
        detail::componentUnmounted();
    }
    clear(mountedBit);
    setRemoved();
}

// Queued adds hold a parent link to a parent that does not hold the child yet;
// with the queue gone that link would outlive the parent.
void ComponentTreeRoot::dropQueuedEvents()
{
    // During a walk the queue's cursor is in use and clear would reset it, so the events are left
    // in place.
    if (queue_.isWalking()) {
        return;
    }
    queue_.forEachQueued([](LifecycleEvent& e) {
        // Each live add whose child still links to its queued parent has that link cut; links to
        // other parents are left.
        if (e.kind == LifecycleEventKind::add && e.child && e.child->parent_ == e.parent.get()) {
            e.child->parent_ = nullptr;
        }
    });
    queue_.clear();
}

} // namespace pyrix
