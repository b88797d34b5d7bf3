#pragma once

// Small trees for the input tests: a root that installs the input dispatchers
// as a game root does, and boxes that record every tap and drag call with the
// points they saw.

#include "engine/components/core/component_tree_root.h"
#include "engine/components/mixins/drag_callbacks.h"
#include "engine/components/mixins/tap_callbacks.h"
#include "engine/components/position_component.h"
#include "engine/events/drag_events.h"
#include "engine/events/tap_events.h"
#include "engine/gestures/input_dispatchers.h"

#include <QStringList>
#include <memory>

namespace inputtest {

using namespace pyrix;

using Log = std::shared_ptr<QStringList>;

inline QString pt(const Vec2& v) { return QStringLiteral("%1,%2").arg(v.x()).arg(v.y()); }

// "name.call@x,y" for taps (local point), drags carry more (see below).
class TapRecorder : public TapCallbacks {
public:
    TapRecorder(QString name, Log log) : name(std::move(name)), log(std::move(log)) {}
    bool onTapDown(TapDownEvent& e) override { return record("onTapDown", e.localPosition()); }
    bool onLongTapDown(TapDownEvent& e) override { return record("onLongTapDown", e.localPosition()); }
    bool onTapUp(TapUpEvent& e) override { return record("onTapUp", e.localPosition()); }
    bool onTapCancel(TapCancelEvent&) override
    {
        log->append(name + ".onTapCancel");
        return true;
    }

    QString name;
    Log log;

private:
    bool record(const char* call, const Vec2& local)
    {
        log->append(name + "." + call + "@" + pt(local));
        return true;
    }
};

// Drags: "name.onDragStart@local", "name.onDragUpdate@canvasStart+localDelta",
// "name.onDragEnd v=vx,vy". The update of a component that has left the tree
// logs the canvas movement (it has no local points).
class DragRecorder : public DragCallbacks {
public:
    DragRecorder(QString name, Log log) : name(std::move(name)), log(std::move(log)) {}
    bool onDragStart(DragStartEvent& e) override
    {
        dragIds.append(e.pointerId);
        log->append(name + ".onDragStart@" + pt(e.localPosition()));
        return true;
    }
    bool onDragUpdate(DragUpdateEvent& e) override
    {
        log->append(name + ".onDragUpdate@" + pt(e.canvasStartPosition()) + "+" + pt(e.localDelta()));
        return true;
    }
    bool onDragEnd(DragEndEvent& e) override
    {
        lastVelocity = e.velocity;
        log->append(name + ".onDragEnd");
        return true;
    }

    QString name;
    Log log;
    QList<int> dragIds;
    Vec2 lastVelocity{-1, -1};
};

class TapBox : public PositionComponent, public TapRecorder {
public:
    TapBox(QString name, Log log, Vec2 position, Vec2 size, qint64 priority = 0)
        : PositionComponent(Options{position, size, Anchor::topLeft, priority}), TapRecorder(std::move(name), std::move(log))
    {
    }
};

class DragBox : public PositionComponent, public DragRecorder {
public:
    DragBox(QString name, Log log, Vec2 position, Vec2 size)
        : PositionComponent(Options{position, size, Anchor::topLeft, 0}), DragRecorder(std::move(name), std::move(log))
    {
    }
};

// A box that takes both, as a game piece that can be tapped or dragged.
class PieceBox : public PositionComponent, public TapRecorder, public DragRecorder {
public:
    PieceBox(QString name, Log log, Vec2 position, Vec2 size)
        : PositionComponent(Options{position, size, Anchor::topLeft, 0}),
          TapRecorder(name, log),
          DragRecorder(name, log)
    {
    }
};

// A plain holder with coordinates but no hit area of its own.
class Holder : public PositionComponent {
public:
    Holder(Vec2 position, Vec2 size) : PositionComponent(Options{position, size, Anchor::topLeft, 0}) {}
    bool containsLocalPoint(const Vec2&) const override { return false; }
};

// Ticks and hit-tests as a game root does and installs the dispatchers for the
// components that mount.
class InputRoot : public ComponentTreeRoot {
public:
    void start(Vec2 size = {800, 600})
    {
        onGameResize(size);
        setLoaded();
        setMounted();
        installInputDispatchers(*this);
        tick();
    }
    void tick()
    {
        processLifecycleEvents();
        for (int i = 0; hasChildren() && i < children().size(); ++i) {
            const ComponentPtr child = children().ptrAt(i);
            child->updateTree(0);
        }
        processRebalanceEvents();
    }
    bool containsLocalPoint(const Vec2& p) const override
    {
        return hasCanvasSize() && p.x() >= 0 && p.x() < canvasSize().x() && p.y() >= 0 && p.y() < canvasSize().y();
    }
    void onComponentMounted(Component& component) override { installInputDispatchers(component); }
};

class TapRoot : public InputRoot, public TapRecorder {
public:
    explicit TapRoot(Log log) : TapRecorder(QStringLiteral("root"), std::move(log)) {}
};

// A board whose root takes both taps and drags, as peg solitaire does.
class BoardRoot : public InputRoot, public TapRecorder, public DragRecorder {
public:
    explicit BoardRoot(Log log) : TapRecorder(QStringLiteral("root"), log), DragRecorder(QStringLiteral("root"), log) {}
};

} // namespace inputtest
