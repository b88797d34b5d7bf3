#pragma once

// A headless tree root and a component that records every lifecycle call, for
// asserting the order in which the engine calls them.

#include "engine/components/core/component_tree_root.h"
#include "engine/components/position_component.h"

#include <QFuture>
#include <QImage>
#include <QPainter>
#include <QPromise>
#include <QStringList>
#include <memory>
#include <optional>

namespace enginetest {

using namespace pyrix;

using Log = std::shared_ptr<QStringList>;

// Ticks as a game root does: queued changes first, then the tree, then the re-sort.
class TestRoot : public ComponentTreeRoot {
public:
    explicit TestRoot(Log log = std::make_shared<QStringList>()) : log(std::move(log)) {}

    static std::shared_ptr<TestRoot> mounted(Log log = std::make_shared<QStringList>())
    {
        auto root = std::make_shared<TestRoot>(std::move(log));
        root->onGameResize(Vec2{800, 600});
        root->setLoaded();
        root->setMounted();
        return root;
    }

    void tick(double dt = 1.0 / 60)
    {
        processLifecycleEvents();
        updateChildren(dt);
        processRebalanceEvents();
    }

    void draw()
    {
        QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        renderTree(painter);
    }

    bool containsLocalPoint(const Vec2& p) const override
    {
        return p.x() >= 0 && p.x() < canvasSize().x() && p.y() >= 0 && p.y() < canvasSize().y();
    }
    void onRemove() override { log->append(QStringLiteral("root.onRemove")); }

    Log log;
};

// Records "name.call" for every lifecycle call. With asyncLoad its onLoad
// returns a future that the test completes by hand through loadPromise.
class Recorder : public PositionComponent {
public:
    Recorder(QString name, Log log, Options options = {}) : PositionComponent(options), name(std::move(name)), log(std::move(log)) {}

    std::optional<QFuture<void>> onLoad() override
    {
        record("onLoad");
        if (throwOnLoad) {
            throw std::runtime_error("broken picture");
        }
        if (!asyncLoad) {
            return std::nullopt;
        }
        loadPromise.start();
        return loadPromise.future();
    }
    void onGameResize(const Vec2& size) override
    {
        record("onGameResize");
        PositionComponent::onGameResize(size);
    }
    void onMount() override
    {
        record("onMount");
        if (onMountHook) {
            onMountHook(*this);
        }
    }
    void update(double dt) override
    {
        record("update");
        if (onUpdateHook) {
            onUpdateHook(*this);
        }
    }
    void render(QPainter&) override { record("render"); }
    void onRemove() override { record("onRemove"); }

    void record(const char* call) { log->append(name + QLatin1Char('.') + QLatin1String(call)); }

    QString name;
    Log log;
    bool asyncLoad = false;
    bool throwOnLoad = false;
    QPromise<void> loadPromise;
    std::function<void(Recorder&)> onMountHook;
    std::function<void(Recorder&)> onUpdateHook;
};

inline QStringList childNames(Component& parent)
{
    QStringList names;
    for (int i = 0; parent.hasChildren() && i < parent.children().size(); ++i) {
        if (auto* r = dynamic_cast<Recorder*>(&parent.children().at(i))) {
            names << r->name;
        }
    }
    return names;
}

// The calls of one component, in order.
inline QStringList callsOf(const Log& log, const QString& name)
{
    QStringList calls;
    for (const QString& line : *log) {
        if (line.startsWith(name + QLatin1Char('.'))) {
            calls << line.mid(name.size() + 1);
        }
    }
    return calls;
}

} // namespace enginetest
