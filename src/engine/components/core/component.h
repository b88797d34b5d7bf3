#pragma once

#include "engine/components/core/component_set.h"
#include "engine/geometry/vec2.h"

#include <QFuture>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace pyrix {

class ComponentTreeRoot;
class CoordinateTransform;
namespace detail {
struct SiblingWalk;
}

// A node of a game's component tree. Components are always owned through
// std::shared_ptr (the tree, queued events, input records and game fields all
// hold them); the parent link is a plain back-pointer that the parent clears
// when it goes.
//
// Changes to a mounted part of the tree are queued on the tree root and take
// effect at the start of the next tick; under a parent that is not mounted
// they take effect at once.
class Component : public std::enable_shared_from_this<Component> {
public:
    // Called for each candidate of a walk; returning false stops the walk.
    using Visitor = std::function<bool(Component&)>;
    using LocationTransform = std::function<std::optional<Vec2>(Component& child, const Vec2& location)>;
    using LocationCheck = std::function<bool(Component& component, const Vec2& location)>;

    explicit Component(qint64 priority = 0);
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The lifecycle, in the order the engine calls it.
    // Runs once, when the component first joins a game that has a canvas size.
    // A returned future that has not finished holds the mount back until it
    // does; a failed or cancelled one (or a throw) drops the component's add.
    virtual std::optional<QFuture<void>> onLoad() { return std::nullopt; }
    virtual void onGameResize(const Vec2& size) { handleResize(size); }
    virtual void onMount() {}
    virtual void update(double dt) {}
    virtual void render(QPainter& canvas) {}
    virtual void onRemove() {}

    virtual void updateTree(double dt);
    // Draws the component, then its children. Called from outside the tree's own
    // walk, a positioned component leaves the painter as it found it.
    virtual void renderTree(QPainter& canvas);

    // Children.
    std::optional<QFuture<void>> add(const ComponentPtr& child);
    // The result finishes when every load started here has finished.
    QFuture<void> addAll(const std::vector<ComponentPtr>& children);
    void remove(const ComponentPtr& child);
    void removeAll(const std::vector<ComponentPtr>& children);
    void removeWhere(const std::function<bool(Component&)>& test);
    virtual void removeFromParent();
    ComponentSet& children();
    bool hasChildren() const { return children_ && !children_->isEmpty(); }
    static std::unique_ptr<ComponentSet> createComponentSet() { return std::make_unique<ComponentSet>(); }

    Component* parent() const { return parent_; }
    void setParent(Component* parent) { parent_ = parent; }
    qint64 priority() const { return priority_; }
    void setPriority(qint64 priority);

    bool isLoading() const { return has(loadingBit); }
    bool isLoaded() const { return has(loadedBit); }
    bool isMounting() const { return has(mountingBit); }
    bool isMounted() const { return has(mountedBit); }
    bool isRemoving() const { return has(removingBit); }
    bool isRemoved() const { return has(removedBit); }
    // The load failed; the component never mounts.
    bool hasLoadFailed() const { return has(loadFailedBit); }

    // Calls onGameResize on each child that is loading or loaded.
    virtual void handleResize(const Vec2& size);

    virtual ComponentTreeRoot* findGame() const;
    ComponentTreeRoot* findRootGame() const;
    virtual ComponentTreeRoot* asTreeRoot() { return nullptr; }
    const ComponentTreeRoot* asTreeRoot() const { return const_cast<Component*>(this)->asTreeRoot(); }
    // Components with coordinates of their own answer with their conversion.
    virtual const CoordinateTransform* asCoordinateTransform() const { return nullptr; }

    // Walks the subtree, stopping when visit returns false. Not reversed: the
    // component, then each child's subtree in child order. Reversed: each
    // child's reversed subtree from the last child to the first, then the
    // component. Returns false when the walk was stopped.
    bool forEachDescendant(const Visitor& visit, bool reversed = false);
    bool propagateToChildren(const Visitor& handler);

    // Hit tests.
    virtual bool containsLocalPoint(const Vec2& point) const { return false; }
    // Candidates at location (in this component's coordinates): topmost and
    // deepest first, every component after its descendants. trace holds one
    // location per component on the path; while visit runs its last element
    // is the location in the visited component's coordinates. Children whose
    // conversion gives no point are skipped with their subtree. Returns false
    // when visit stopped the walk.
    virtual bool componentsAtLocation(const Vec2& location, std::vector<Vec2>& trace,
                                      const LocationTransform& transform, const LocationCheck& check,
                                      const Visitor& visit);
    bool componentsAtPoint(const Vec2& point, std::vector<Vec2>& trace, const Visitor& visit);

    // Only for a tree's root, which is driven from outside.
    void setLoaded() { set(loadedBit); }
    void setMounted();
    void setRemoved() { set(removedBit); }

    // The class name, for messages.
    virtual QString toString() const;

protected:
    // Updates the children in order.
    void updateChildren(double dt);
    // Draws the children in order. What one child leaves on the painter (its
    // transform, blending, opacity, pen, brush, a clip it switched on) is put back
    // before the next draws and after the last.
    void renderChildren(QPainter& canvas);
    // How a parent's walk draws this component; the walk tells what an earlier
    // sibling may have left on the painter, and learns what this one leaves.
    virtual void renderFromParent(QPainter& canvas, detail::SiblingWalk& walk);

    template <typename T>
    std::shared_ptr<T> sharedAs()
    {
        return std::static_pointer_cast<T>(shared_from_this());
    }

private:
    friend class ComponentSet;
    friend class ComponentTreeRoot;

    enum : quint32 {
        loadingBit = 1,
        loadedBit = 2,
        mountedBit = 4,
        removingBit = 8,
        removedBit = 16,
        mountingBit = 32,
        loadFailedBit = 64,
        blockedBit = 128,
        rebalanceQueuedBit = 256,
    };
    bool has(quint32 bit) const { return (stateBits_ & bit) != 0; }
    void set(quint32 bit) { stateBits_ |= bit; }
    void clear(quint32 bit) { stateBits_ &= ~bit; }

    std::optional<QFuture<void>> addChild(const ComponentPtr& child);
    void removeChild(const ComponentPtr& child);
    std::optional<QFuture<void>> startLoading();
    void finishLoading();
    void failLoading(const QString& reason);
    void mount();
    void unmount();
    // onRemove, after which the component counts as removed.
    void leaveTree();
    void reAddChildren();
    void leaveFormerParentSet();

    quint32 stateBits_ = 0;
    Component* parent_ = nullptr;
    std::unique_ptr<ComponentSet> children_;
    qint64 priority_;

    // Where this component sits in its parent's set, so removal finds it at once.
    struct SetMembership {
        const ComponentSet* set = nullptr;
        qint64 priority = 0;
        quint64 sequence = 0;
    } setMembership_;
};

} // namespace pyrix
