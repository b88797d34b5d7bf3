/*
 * Implements the component tree: ownership of children, lifecycle flags, and the tree-wide update,
 * drawing and hit-test walks. Changes to children go through addChild and removeChild. These
 * either edit the parent's set at once or, when the tree is mounted, queue an add, move or remove
 * on the tree root, which later calls mount or unmount. Loading starts when a child joins a game
 * that has a canvas size. An unfinished load completes on the application thread through
 * onTreeThread, guarded by a weak pointer. Flag bits in stateBits_ track each component's
 * lifecycle, and a global atomic counts mounted components.
 */
#include "engine/components/core/component.h"

#include "engine/components/core/component_tree_root.h"
#include "engine/components/core/coordinate_transform.h"
#include "engine/components/core/engine_log.h"
#include "engine/components/core/mounted_components.h"
#include "engine/components/core/sibling_painter_state.h"

#include <QCoreApplication>
#include <QFuture>
#include <QThread>
#include <QList>
#include <atomic>
#include <cxxabi.h>
#include <exception>
#include <stdexcept>
#include <typeinfo>

Q_LOGGING_CATEGORY(pyrixEngine, "pyrix.engine")

namespace pyrix {

namespace {
// Counts components from their mount until they leave the tree, across all games.
std::atomic<long> mountedComponents{0};

// Reused by every re-add of a subtree; taken out while in use, so a nested
// re-add simply gets a list of its own.
std::vector<ComponentPtr> tmpChildren;

// A load may be finished by a worker thread; the tree is touched only on the
// thread of the application, between ticks.
void onTreeThread(std::function<void()> work)
{
    // With no application, or when already on its thread, the work runs at once; otherwise it is
    // queued to the application object and runs when its event loop next turns.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        work();
    } else {
        QMetaObject::invokeMethod(app, std::move(work), Qt::QueuedConnection);
    }
}

QString describeException(std::exception_ptr error)
{
    try {
        // Turns any thrown value into text for the load-failure log; a value that is not a
        // std::exception gets a fixed message.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}
} // namespace

long mountedComponentCount() { return mountedComponents.load(std::memory_order_relaxed); }

void detail::componentMounted() { mountedComponents.fetch_add(1, std::memory_order_relaxed); }

void detail::componentUnmounted() { mountedComponents.fetch_sub(1, std::memory_order_relaxed); }

Component::Component(qint64 priority) : priority_(priority) {}

Component::~Component()
{
    // Children that outlive their parent (held elsewhere) must not point back at it.
    if (children_) {
        for (int i = 0; i < children_->size(); ++i) {
            Component& child = children_->at(i);
            if (child.parent_ == this) {
                child.parent_ = nullptr;
            }
        }
    }
}

QString Component::toString() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    // Demangles through the C++ ABI runtime and falls back to the mangled name on failure; free
    // accepts the null returned in that case.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    QString name = QString::fromLatin1(status == 0 && demangled ? demangled : mangled);
    std::free(demangled);
    return name;
}

ComponentSet& Component::children()
{
    if (!children_) {
        // Created on first use, so a leaf component carries only a null pointer.
        children_ = createComponentSet();
    }
    return *children_;
}

void Component::updateTree(double dt)
{
    update(dt);
    if (children_ && !children_->isEmpty()) {
        updateChildren(dt);
    }
}

void Component::updateChildren(double dt)
{
    if (!children_) {
        return;
    }
    // Under a mounted parent every change of the children waits for the next
    // tick. Under one that is not mounted a child's update may change the set at
    // once, so each child is held while it updates.
    if (isMounted()) {
        for (int i = 0; i < children_->size(); ++i) {
            children_->at(i).updateTree(dt);
        }
        return;
    }
    for (int i = 0; i < children_->size(); ++i) {
        const ComponentPtr child = children_->ptrAt(i);
        child->updateTree(dt);
    }
}

namespace {
// The game view fills the whole canvas with the background just before the
// tree draws, which pushes the components out of the nearer caches; each would
// then be fetched while the painter waits. Asking for the next sibling while
// this one draws hides most of that. The span covers a positioned component:
// its header, transform and size.
void prefetchForRender(const Component& component)
{
    constexpr std::size_t span = 512;
    const char* bytes = reinterpret_cast<const char*>(&component);
    for (std::size_t at = 0; at < span; at += 64) {
        __builtin_prefetch(bytes + at);
    }
}
} // namespace

void Component::renderTree(QPainter& canvas)
{
    render(canvas);
    renderChildren(canvas);
}

void Component::renderChildren(QPainter& canvas)
{
    if (!children_ || children_->isEmpty()) {
        return;
    }
    // The parent's painter state is captured once. The walk's flags let the first child draw
    // without any restore.
    const detail::SiblingPainterState parentState(canvas);
    detail::SiblingWalk walk{parentState.transform()};
    for (int i = 0; i < children_->size(); ++i) {
        // Drawing state is restored only after a sibling has drawn, never before the first child.
        if (walk.drawingMayDiffer) {
            parentState.restoreDrawing(canvas);
            walk.drawingMayDiffer = false;
        }
        if (i + 1 < children_->size()) {
            prefetchForRender(children_->at(i + 1));
        }
        children_->at(i).renderFromParent(canvas, walk);
    }
    if (walk.drawingMayDiffer) {
        parentState.restoreDrawing(canvas);
    }
    // The full transform restore happens once, at the end. Between siblings, renderFromParent
    // resets the transform with setWorldTransform instead.
    if (walk.transformMoved) {
        parentState.restoreTransform(canvas);
    }
}

void Component::renderFromParent(QPainter& canvas, detail::SiblingWalk& walk)
{
    if (walk.transformMoved) {
        // Every child after the first gets the parent's transform back, since an earlier sibling
        // may have moved it.
        canvas.setWorldTransform(walk.parentTransform);
    }
    renderTree(canvas);
    // Its drawing may have moved the transform as well.
    walk.transformMoved = true;
    walk.drawingMayDiffer = true;
}

ComponentTreeRoot* Component::findGame() const
{
    // A tree root is its own game, so the search stops at the nearest root.
    if (const ComponentTreeRoot* root = asTreeRoot()) {
        return const_cast<ComponentTreeRoot*>(root);
    }
    return parent_ ? parent_->findGame() : nullptr;
}

ComponentTreeRoot* Component::findRootGame() const
{
    ComponentTreeRoot* game = findGame();
    // Climbs through nested roots: for a game inside another game's tree, this returns the
    // outermost one.
    while (game && game->parent()) {
        ComponentTreeRoot* outer = game->parent()->findGame();
        if (!outer) {
            break;
        }
        game = outer;
    }
    return game;
}

void Component::setPriority(qint64 priority)
{
    // An equal priority changes nothing and queues no rebalance.
    if (priority == priority_) {
        return;
    }
    priority_ = priority;
    if (parent_) {
        if (ComponentTreeRoot* game = findGame()) {
            // The game rebalances the parent's set later; with no parent or no game, only the
            // stored value changes.
            game->enqueueRebalance(*parent_);
        }
    }
}

void Component::handleResize(const Vec2& size)
{
    if (!children_) {
        return;
    }
    for (int i = 0; i < children_->size(); ++i) {
        const ComponentPtr child = children_->ptrAt(i);
        // Children that have not started loading are skipped; mount gives them the canvas size
        // before onMount.
        if (child->isLoading() || child->isLoaded()) {
            child->onGameResize(size);
        }
    }
}

std::optional<QFuture<void>> Component::add(const ComponentPtr& child) { return addChild(child); }

QFuture<void> Component::addAll(const std::vector<ComponentPtr>& list)
{
    const std::size_t length = list.size();
    QList<QFuture<void>> loads;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (std::optional<QFuture<void>> load = addChild(list[i])) {
            loads.append(*load);
        }
        // Catches the caller's list being changed by code run from addChild. Children added before
        // the throw stay added.
        if (list.size() != length) {
            throw std::logic_error("Concurrent modification during iteration");
        }
    }
    if (loads.isEmpty()) {
        // With no pending loads the result is already finished; otherwise it finishes once every
        // load has.
        return QtFuture::makeReadyFuture();
    }
    return QtFuture::whenAll(loads.begin(), loads.end()).then([](const QList<QFuture<void>>&) {});
}

void Component::remove(const ComponentPtr& child) { removeChild(child); }

void Component::removeFromParent()
{
    if (parent_) {
        parent_->removeChild(shared_from_this());
    }
}

void Component::removeAll(const std::vector<ComponentPtr>& list)
{
    const std::size_t length = list.size();
    for (std::size_t i = 0; i < list.size(); ++i) {
        removeChild(list[i]);
        if (list.size() != length) {
            throw std::logic_error("Concurrent modification during iteration");
        }
    }
}

void Component::removeWhere(const std::function<bool(Component&)>& test)
{
    std::vector<ComponentPtr> chosen;
    if (children_) {
        for (int i = 0; i < children_->size(); ++i) {
            if (test(children_->at(i))) {
                // Matches are collected first, because removal under an unmounted parent edits the
                // set at once and would shift the indices.
                chosen.push_back(children_->ptrAt(i));
            }
        }
    }
    removeAll(chosen);
}

std::optional<QFuture<void>> Component::addChild(const ComponentPtr& child)
{
    // The game may come from either side, so a subtree that is already in a game still finds it
    // when added to a parent that has none.
    ComponentTreeRoot* game = findGame();
    if (!game) {
        game = child->findGame();
    }
    // There are four cases. If neither side is mounted, or there is no game, the child joins this
    // set at once. A child that already has a parent moves through a queued move. An unmounted
    // child under a mounted, non-removing parent is queued for add. Every remaining case inserts
    // directly.
    if ((!isMounted() && !child->isMounted()) || !game) {
        // The child leaves its former parent's set first, so it never sits in two sets.
        if (child->parent_ && child->parent_->children_) {
            child->parent_->children_->remove(*child);
        }
        child->parent_ = this;
        children().add(child);
    } else if (child->parent_) {
        // A move: a queued removal of it gives way to the move.
        if (child->isRemoving()) {
            game->dequeueRemove(*child);
            child->clear(removingBit);
        }
        game->enqueueMove(child, shared_from_this());
    } else if (isMounted() && !isRemoving() && !child->isMounted()) {
        child->parent_ = this;
        game->enqueueAdd(child, shared_from_this());
    } else {
        child->parent_ = this;
        children().add(child);
    }
    // A load starts once, and only when a game with a canvas size is known. A child added before
    // that loads when reAddChildren re-adds it at mount. A failed load is not retried.
    if (!child->isLoading() && !child->isLoaded() && !child->hasLoadFailed() && game && game->hasCanvasSize()) {
        return child->startLoading();
    }
    return std::nullopt;
}

void Component::removeChild(const ComponentPtr& child)
{
    ComponentTreeRoot* game = findGame();
    if (!game) {
        game = child->findGame();
    }
    if (isMounted()) {
        if (!game) {
            throw std::logic_error("Removing from a mounted parent that is in no game");
        }
        if (child->isMounted() || child->isMounting()) {
            // A second remove while one is queued is ignored; the removing bit marks the queued
            // event.
            if (!child->isRemoving()) {
                game->enqueueRemove(child, shared_from_this());
                child->set(removingBit);
            }
            // A queued remove keeps parent_ until the game unmounts the child.
            return;
        }
        // Not mounted yet: it can only be waiting in a queued add or move, which is
        // cancelled whatever parent it names, so no later event brings it back.
        if (!game->dequeueAddOrMove(*child)) {
            throw std::logic_error(QStringLiteral("Cannot find a lifecycle event Add(child=%1, parent=%2)")
                                       .arg(child->toString(), toString())
                                       .toStdString());
        }
    } else {
        if (game) {
            // Under an unmounted parent, any pending add or move of the child is cancelled and the
            // set is edited at once.
            game->dequeueAddOrMove(*child);
        }
        if (children_) {
            children_->remove(*child);
        }
    }
    child->leaveFormerParentSet();
    child->parent_ = nullptr;
}

// A cancelled move leaves the child in the set of the parent it was moving from.
void Component::leaveFormerParentSet()
{
    if (parent_ && parent_->children_ && parent_->children_->contains(*this)) {
        parent_->children_->remove(*this);
    }
}

std::optional<QFuture<void>> Component::startLoading()
{
    set(loadingBit);
    std::optional<QFuture<void>> load;
    try {
        // If onLoad throws, the load is marked failed right away and no future is returned.
        load = onLoad();
    } catch (...) {
        failLoading(describeException(std::current_exception()));
        return std::nullopt;
    }
    // No future means there is nothing to wait for, so the component counts as loaded at once.
    if (!load) {
        finishLoading();
        return std::nullopt;
    }
    if (load->isFinished()) {
        try {
            // A finished future is settled now. Any exception raised while waiting, or a
            // cancellation, becomes a load failure.
            load->waitForFinished();
            if (load->isCanceled()) {
                failLoading(QStringLiteral("the load was cancelled"));
            } else {
                finishLoading();
            }
        } catch (...) {
            failLoading(describeException(std::current_exception()));
        }
        // The same future goes back to the caller, already settled.
        return load;
    }
    // Completes later on the event loop; nothing runs if the component is gone by then.
    const std::weak_ptr<Component> weak = weak_from_this();
    const auto failLater = [weak](const QString& reason) {
        onTreeThread([weak, reason] {
            if (const ComponentPtr self = weak.lock()) {
                self->failLoading(reason);
            }
        });
    };
    // Success and each kind of failure hop to the application thread before touching the flags.
    // The caller receives the chained future.
    return load->then([weak] {
                    onTreeThread([weak] {
                        if (const ComponentPtr self = weak.lock()) {
                            self->finishLoading();
                        }
                    });
                })
        .onFailed([failLater](const std::exception& e) { failLater(QString::fromLocal8Bit(e.what())); })
        .onFailed([failLater] { failLater(QStringLiteral("unknown error")); })
        .onCanceled([failLater] { failLater(QStringLiteral("the load was cancelled")); });
}

void Component::finishLoading()
{
    // Loaded replaces loading; handleResize counts both, so game resizes keep reaching the
    // component.
    clear(loadingBit);
    set(loadedBit);
}

// A failed load would otherwise hold back every later change of its parent for
// good; the component is dropped instead and its siblings go on.
void Component::failLoading(const QString& reason)
{
    // loadFailedBit stops addChild from starting another load.
    clear(loadingBit);
    set(loadFailedBit);
    qCWarning(pyrixEngine).noquote() << toString() << "failed to load:" << reason;
}

void Component::mount()
{
    // Mounting needs a parent that lies in a game; the size handed to onGameResize is that game's
    // canvas size.
    Component* parent = parent_;
    ComponentTreeRoot* game = parent ? parent->findGame() : nullptr;
    if (!game) {
        throw std::logic_error("Mounting a component that is in no game");
    }
    set(mountingBit);
    // onGameResize runs before onMount, so the component already knows the canvas size in onMount.
    onGameResize(game->canvasSize());
    // A component that was removed earlier and is now re-added starts over, without its removed
    // flag.
    if (isRemoved()) {
        clear(removedBit);
    } else if (isRemoving()) {
        // Removed from within its own onGameResize: it never joins.
        parent_ = nullptr;
        clear(removingBit);
        set(removedBit);
        clear(mountingBit);
        return;
    }
    onMount();
    set(mountedBit);
    detail::componentMounted();
    // A queued add joins the parent's set only here, after onMount has run.
    parent->children().add(shared_from_this());
    game->onComponentMounted(*this);
    // Children gathered while this component was unmounted are re-added now. Each becomes a queued
    // add under this mounted parent and starts loading.
    reAddChildren();
    clear(mountingBit);
}

void Component::setMounted()
{
    // The count rises only on the first call, so calling this twice does not count the root twice.
    if (!isMounted()) {
        detail::componentMounted();
    }
    set(mountedBit);
    reAddChildren();
}

void Component::reAddChildren()
{
    if (!hasChildren()) {
        return;
    }
    std::vector<ComponentPtr> list = std::move(tmpChildren);
    list.clear();
    // The set is copied and emptied before re-adding, because addChild either puts each child back
    // or queues it.
    children_->copyTo(list);
    children_->clear();
    for (const ComponentPtr& child : list) {
        // Clearing parent_ makes addChild treat the child as new rather than as a move.
        child->parent_ = nullptr;
        addChild(child);
    }
    list.clear();
    // The vector goes back with its capacity kept for the next re-add.
    tmpChildren = std::move(list);
}

void Component::unmount()
{
    // The game is found before any parent_ is cleared, since findGame follows parent_ links.
    ComponentTreeRoot* game = findGame();
    const ComponentPtr self = shared_from_this();
    // The component leaves its parent's set first, so the walk below runs over a detached subtree.
    if (parent_ && parent_->children_) {
        parent_->children_->remove(*this);
    }
    // The reversed walk makes every child leave, deepest first, before its parent's own onRemove
    // runs.
    forEachDescendant(
        [game](Component& c) {
            c.leaveTree();
            c.parent_ = nullptr;
            if (game) {
                game->onComponentRemoved(c);
            }
            return true;
        },
        true);
}

void Component::leaveTree()
{
    onRemove();
    // The count drops only for a component that was mounted, matching mount and setMounted.
    if (isMounted()) {
        detail::componentUnmounted();
    }
    clear(mountedBit);
    clear(removingBit);
    set(removedBit);
}

bool Component::forEachDescendant(const Visitor& visit, bool reversed)
{
    if (!reversed) {
        if (!visit(*this)) {
            return false;
        }
        for (int i = 0; children_ && i < children_->size(); ++i) {
            // Holding the child keeps it alive if the visit removes it.
            const ComponentPtr child = children_->ptrAt(i);
            if (!child->forEachDescendant(visit, false)) {
                return false;
            }
        }
        return true;
    }
    for (int i = children_ ? children_->size() - 1 : -1; i >= 0; --i) {
        // Each index is checked against the current size, since a visit may have removed children.
        if (i >= children_->size()) {
            continue;
        }
        const ComponentPtr child = children_->ptrAt(i);
        if (!child->forEachDescendant(visit, true)) {
            return false;
        }
    }
    return visit(*this);
}

bool Component::propagateToChildren(const Visitor& handler)
{
    // The walk runs in reversed order. The handler can stop it by returning false, but the result
    // is always true.
    forEachDescendant(handler, true);
    return true;
}

bool Component::componentsAtLocation(const Vec2& location, std::vector<Vec2>& trace,
                                     const LocationTransform& transform, const LocationCheck& check,
                                     const Visitor& visit)
{
    trace.push_back(location);
    bool goOn = true;
    // Children are visited from last to first, so those drawn later, on top, are found first.
    for (int i = children_ ? children_->size() - 1 : -1; goOn && i >= 0; --i) {
        if (i >= children_->size()) {
            continue;
        }
        const ComponentPtr child = children_->ptrAt(i);
        std::optional<Vec2> childLocation = location;
        // A child without coordinates of its own shares this location. A child with them gets the
        // location converted, and a nullopt skips its whole subtree.
        if (child->asCoordinateTransform()) {
            childLocation = transform(*child, location);
        }
        if (childLocation) {
            goOn = child->componentsAtLocation(*childLocation, trace, transform, check, visit);
        }
    }
    // The component itself comes after all its children, which is the drawing order reversed.
    if (goOn && check(*this, location)) {
        goOn = visit(*this);
    }
    trace.pop_back();
    return goOn;
}

bool Component::componentsAtPoint(const Vec2& point, std::vector<Vec2>& trace, const Visitor& visit)
{
    return componentsAtLocation(
        point, trace,
        [](Component& child, const Vec2& location) {
            // Only called for children that reported a coordinate transform, so the pointer is not
            // null here.
            return child.asCoordinateTransform()->parentToLocal(location);
        },
        [](Component& component, const Vec2& location) { return component.containsLocalPoint(location); },
        visit);
}

} // namespace pyrix
