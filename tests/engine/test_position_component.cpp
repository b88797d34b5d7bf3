/*
 * Qt tests for PositionComponent and the geometry types it uses. They check that painter state
 * stays inside each sibling during renderTree, and that a leaf which is only moved draws shifted
 * instead of through a transform. They also cover Vec2, NotifyingVector2 and Anchor values,
 * two-way Transform2D mapping, half-open box containment, anchored rectangles and the order of the
 * hit-test walk. Small subclasses override render to dirty the painter, record its state or fill
 * their box. The tests paint into QImage buffers and read back pixels, and table-driven slots pair
 * each test with a _data slot read through QFETCH.
 */
#include "engine/components/position_component.h"
#include "lifecycle_fixture.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <limits>

using namespace enginetest;

namespace {
// Builds a component from position, size and anchor, with the box's top-left corner on the
// position by default.
std::shared_ptr<PositionComponent> box(Vec2 position, Vec2 size, Anchor anchor = Anchor::topLeft)
{
    PositionComponent::Options o;
    o.position = position;
    o.size = size;
    o.anchor = anchor;
    return std::make_shared<PositionComponent>(o);
}

// Fills its own box from the local origin, so pixel checks show where renderTree placed its local
// coordinates.
class Filled : public PositionComponent {
public:
    using PositionComponent::PositionComponent;
    void render(QPainter& canvas) override
    {
        canvas.fillRect(QRectF(0, 0, size().x(), size().y()), Qt::red);
    }
};

// Leaves the painter in multiply blending with a thick pen, half opacity and a clip.
class Careless : public PositionComponent {
public:
    using PositionComponent::PositionComponent;
    void render(QPainter& canvas) override
    {
        canvas.setCompositionMode(QPainter::CompositionMode_Multiply);
        canvas.setPen(QPen(Qt::green, 9));
        canvas.setOpacity(0.5);
        canvas.setClipRect(QRectF(0, 0, 1, 1));
    }
};

// Records the painter state it is drawn with.
class Witness : public PositionComponent {
public:
    using PositionComponent::PositionComponent;
    void render(QPainter& canvas) override
    {
        mode = canvas.compositionMode();
        penWidth = canvas.pen().widthF();
        opacity = canvas.opacity();
        clipping = canvas.hasClipping();
        // Where local (0, 0) lands on the device, which is the translation built up from all
        // ancestors.
        origin = canvas.worldTransform().map(QPointF(0, 0));
    }
    // These defaults differ from a fresh painter's state, so if render never ran the comparisons
    // against clean values fail.
    QPainter::CompositionMode mode = QPainter::CompositionMode_Xor;
    double penWidth = -1;
    double opacity = -1;
    bool clipping = true;
    QPointF origin;
};

// A plain component (no coordinates of its own) that moves the canvas and
// changes its blending without putting either back.
class CarelessPlain : public Component {
public:
    void render(QPainter& canvas) override
    {
        canvas.translate(7, 7);
        canvas.setCompositionMode(QPainter::CompositionMode_Multiply);
        canvas.setPen(QPen(Qt::green, 9));
    }
};

// Fills its box in red; while it is only moved it draws shifted, without a
// transform of its own, and counts how often it did.
class Shifted : public PositionComponent {
public:
    using PositionComponent::PositionComponent;
    void render(QPainter& canvas) override { fill(canvas, QPointF()); }
    // Fills the box offset by shift in the coordinates the painter already has, and counts every
    // call.
    bool renderShifted(QPainter& canvas, const QPointF& shift) override
    {
        ++shiftedDraws;
        fill(canvas, shift);
        return true;
    }
    int shiftedDraws = 0;

private:
    void fill(QPainter& canvas, const QPointF& at) { canvas.fillRect(QRectF(at, QSizeF(size().x(), size().y())), Qt::red); }
};

// Makes a sibling that dirties the painter in one way per kind. "plain" is a default
// PositionComponent holding a CarelessPlain and ignores the options. Every other kind is a
// Careless at (10, 10) with size 5: "turned" adds an angle of 0.5, "scaled" a scale of (3, 2),
// "with a child" a nested Careless, and "moved" changes nothing more.
std::shared_ptr<PositionComponent> carelessSibling(const QString& kind)
{
    PositionComponent::Options o;
    o.position = Vec2(10, 10);
    o.size = Vec2(5, 5);
    if (kind == "plain") {
        auto plain = std::make_shared<PositionComponent>();
        plain->add(std::make_shared<CarelessPlain>());
        return plain;
    }
    auto careless = std::make_shared<Careless>(o);
    if (kind == "turned") {
        careless->setAngle(0.5);
    } else if (kind == "scaled") {
        careless->setScale(Vec2(3, 2));
    } else if (kind == "with a child") {
        careless->add(std::make_shared<Careless>(o));
    }
    return careless;
}

QRgb pixel(const QImage& image, int x, int y) { return image.pixel(x, y); }

// Allows 1e-9 per axis for results that carry floating-point rounding, such as normalising or
// rotating.
bool near(const Vec2& a, const Vec2& b) { return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9; }
} // namespace

// Lets Vec2 serve as a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(pyrix::Vec2)

class TestPositionComponent : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The two components are drawn one after the other on one painter with no parent. The witness
    // must see a fresh painter's state and its own position (3, 4) as origin, so Careless's
    // renderTree must have undone every change it made.
    void drawingStateDoesNotLeakToSiblings()
    {
        PositionComponent::Options o;
        o.position = Vec2(10, 10);
        o.size = Vec2(5, 5);
        auto careless = std::make_shared<Careless>(o);
        o.position = Vec2(3, 4);
        auto witness = std::make_shared<Witness>(o);
        QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        // Two siblings, drawn in turn as their parent draws them.
        careless->renderTree(painter);
        witness->renderTree(painter);
        QCOMPARE(witness->mode, QPainter::CompositionMode_SourceOver);
        QCOMPARE(witness->penWidth, QPen().widthF());
        QCOMPARE(witness->opacity, 1.0);
        QVERIFY(!witness->clipping);
        QCOMPARE(witness->origin, QPointF(3, 4));
    }

    // One row per kind of careless sibling built by carelessSibling.
    void siblingsDrawnByTheirParentStartClean_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"moved", "turned", "scaled", "with a child", "plain"}) {
            QTest::newRow(kind) << QString::fromLatin1(kind);
        }
    }

    // The parent sits at (2, 1) and the witness at (3, 4) inside it, so the witness's device
    // origin is (5, 5). The blue pen of width 2 is set before drawing and must reach the witness.
    // This shows state is restored to what the parent had, not to painter defaults.
    void siblingsDrawnByTheirParentStartClean()
    {
        QFETCH(QString, kind);
        PositionComponent::Options o;
        o.position = Vec2(2, 1);
        auto parent = std::make_shared<PositionComponent>(o);
        o.position = Vec2(3, 4);
        o.size = Vec2(5, 5);
        auto witness = std::make_shared<Witness>(o);
        auto shifted = std::make_shared<Shifted>(o);
        // The walk puts things back between children, not inside each: both
        // kinds of sibling must find the parent's state after the careless one.
        parent->add(carelessSibling(kind));
        parent->add(witness);
        parent->add(carelessSibling(kind));
        // The shifted sibling also follows a careless one, so its transform-free draw has to see
        // the restored state too.
        parent->add(shifted);
        QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::blue, 2));
        parent->renderTree(painter);
        QCOMPARE(witness->mode, QPainter::CompositionMode_SourceOver);
        QCOMPARE(witness->penWidth, 2.0);
        QCOMPARE(witness->opacity, 1.0);
        QVERIFY(!witness->clipping);
        QCOMPARE(witness->origin, QPointF(5, 5));
        // With options (3, 4) and size 5, the shifted sibling is a plain moved leaf, so it takes
        // the shifted path exactly once.
        QCOMPARE(shifted->shiftedDraws, 1);
        // And the painter leaves the parent as it came in.
        QCOMPARE(painter.compositionMode(), QPainter::CompositionMode_SourceOver);
        QCOMPARE(painter.pen().widthF(), 2.0);
        QCOMPARE(painter.opacity(), 1.0);
        QVERIFY(!painter.hasClipping());
        QVERIFY(painter.worldTransform().isIdentity());
        painter.end();
        // The shifted sibling lands where a transform would have put it, at full strength.
        QCOMPARE(pixel(image, 5, 5), qRgb(255, 0, 0));
        QCOMPARE(pixel(image, 9, 9), qRgb(255, 0, 0));
        QCOMPARE(pixel(image, 10, 10), qRgb(255, 255, 255));
        QCOMPARE(pixel(image, 4, 5), qRgb(255, 255, 255));
    }

    // Only the moved row expects a shifted draw; a scale or a child sends the shape down the
    // transformed path.
    void onlyMovedLeavesDrawShifted_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("shiftedDraws");
        QTest::newRow("moved") << "moved" << 1;
        QTest::newRow("scaled") << "scaled" << 0;
        QTest::newRow("with a child") << "with a child" << 0;
    }

    // The parent is at (4, 4) and the shape is centre-anchored at (6, 2) inside it, so the shape
    // is centred on (10, 6). Scaling by 2 turns a side of 2 into 4. Each path must put the same
    // pixels in the same place.
    void onlyMovedLeavesDrawShifted()
    {
        QFETCH(QString, kind);
        QFETCH(int, shiftedDraws);
        PositionComponent::Options o;
        o.position = Vec2(4, 4);
        auto parent = std::make_shared<PositionComponent>(o);
        o.position = Vec2(6, 2);
        o.size = Vec2(2, 2);
        o.anchor = Anchor::center;
        auto shape = std::make_shared<Shifted>(o);
        if (kind == "scaled") {
            shape->setScale(Vec2(2, 2));
        } else if (kind == "with a child") {
            // The child is an empty default component; its presence alone is enough to rule out
            // the shifted path.
            shape->add(std::make_shared<PositionComponent>());
        }
        parent->add(shape);
        QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        parent->renderTree(painter);
        painter.end();
        QCOMPARE(shape->shiftedDraws, shiftedDraws);
        // Centred on (10, 6) either way; half a side of 1 or 2.
        const int half = kind == "scaled" ? 2 : 1;
        QCOMPARE(pixel(image, 10 - half, 6 - half), qRgb(255, 0, 0));
        QCOMPARE(pixel(image, 10 + half - 1, 6 + half - 1), qRgb(255, 0, 0));
        QCOMPARE(pixel(image, 10 + half, 6), qRgb(255, 255, 255));
        QCOMPARE(pixel(image, 10 - half - 1, 6), qRgb(255, 255, 255));
    }

    // Vec2 behaves as a value, so changing the copy b leaves a unchanged. The 3-4-5 triangle gives
    // exact lengths and distances.
    void vectorArithmetic()
    {
        const Vec2 a{3, 4};
        Vec2 b = a;
        b.setX(10);
        QCOMPARE(a.x(), 3.0);
        QCOMPARE(a + Vec2(1, 1), Vec2(4, 5));
        QCOMPARE(a - Vec2(1, 1), Vec2(2, 3));
        QCOMPARE(a * 2, Vec2(6, 8));
        QCOMPARE(a.length(), 5.0);
        QCOMPARE(Vec2(1, 1).distanceTo(Vec2(4, 5)), 5.0);
        QVERIFY(near(a.normalized(), Vec2(0.6, 0.8)));
        // Normalising the zero vector gives zero rather than dividing by a zero length.
        QCOMPARE(Vec2().normalized(), Vec2());
        Vec2 s{3, 4};
        // A target of -10 still gives length 10 in the original direction: (3, 4) becomes (6, 8).
        s.scaleTo(-10);
        QCOMPARE(s, Vec2(6, 8));
        Vec2 zero;
        zero.scaleTo(5);
        QVERIFY(zero.isZero());
        // Digits beyond four decimals are cut off, not rounded: 1.23456 gives 1.2345 and -1.99999
        // gives -1.9999. Whole values keep one decimal, as in 3.0.
        QCOMPARE(Vec2(1.23456, 2.5).toStringWithMaxPrecision(), QString("Vector2(1.2345, 2.5)"));
        QCOMPARE(Vec2(-1.99999, 3).toStringWithMaxPrecision(), QString("Vector2(-1.9999, 3.0)"));
    }

    // Counts one notification per mutating call. setValues, setFrom, splat and the compound
    // operators each fire once, not once per axis, and the eight direct calls plus the two made
    // through the base reference make ten.
    void notifyingVectorNotifiesOncePerChange()
    {
        NotifyingVector2 v;
        int calls = 0;
        v.addListener([&] { ++calls; });
        v.setX(1);
        v.setY(2);
        v.setValues(3, 4);
        v.setFrom(Vec2{5, 6});
        v.splat(7);
        v += Vec2{1, 1};
        v *= 2;
        v = Vec2{0, 1};
        Vec2& asPlain = v; // writing through the base still notifies
        asPlain.setX(9);
        asPlain = Vec2{2, 2};
        QCOMPARE(calls, 10);
        QCOMPARE(v, Vec2(2, 2));
        QCOMPARE(NotifyingVector2::all(1), Vec2(1, 1));
    }

    // Known anchors report their names, and (0.5, 1) is bottomCenter, so y = 1 is the bottom. Any
    // other anchor prints its coordinates with at least one decimal. Equality and hash both go by
    // value.
    void anchorNames()
    {
        QCOMPARE(Anchor::center.name(), QString("center"));
        QCOMPARE(Anchor(0.5, 1).name(), QString("bottomCenter"));
        QCOMPARE(Anchor(0.25, 0).name(), QString("Anchor(0.25, 0.0)"));
        QVERIFY(Anchor(0.5, 0.5) == Anchor::center);
        QCOMPARE(Anchor::center.hash(), Anchor(0.5, 0.5).hash());
    }

    void transformMapsBothWays_data()
    {
        QTest::addColumn<Vec2>("position");
        QTest::addColumn<Vec2>("scale");
        QTest::addColumn<double>("angle");
        QTest::addColumn<Vec2>("offset");
        QTest::addColumn<Vec2>("local");
        QTest::addColumn<Vec2>("global");
        QTest::newRow("identity") << Vec2(0, 0) << Vec2(1, 1) << 0.0 << Vec2(0, 0) << Vec2(3, 4) << Vec2(3, 4);
        QTest::newRow("translate") << Vec2(100, 50) << Vec2(1, 1) << 0.0 << Vec2(0, 0) << Vec2(30, 20)
                                   << Vec2(130, 70);
        QTest::newRow("scale") << Vec2(10, 10) << Vec2(2, 3) << 0.0 << Vec2(0, 0) << Vec2(1, 1) << Vec2(12, 13);
        // The offset is applied before the scale: (5, 5) + (-5, -5) = (0, 0), which scales to (0,
        // 0) and lands on the position (10, 10).
        QTest::newRow("offset before scale") << Vec2(10, 10) << Vec2(2, 2) << 0.0 << Vec2(-5, -5) << Vec2(5, 5)
                                             << Vec2(10, 10);
        // A positive angle turns +x toward +y.
        QTest::newRow("quarter turn") << Vec2(0, 0) << Vec2(1, 1) << M_PI / 2 << Vec2(0, 0) << Vec2(1, 0)
                                      << Vec2(0, 1);
        QTest::newRow("mirror") << Vec2(0, 0) << Vec2(-1, 1) << 0.0 << Vec2(0, 0) << Vec2(2, 3) << Vec2(-2, 3);
    }

    // Each row maps local to global and back. globalToLocal returns an optional, and that optional
    // must hold a value for every invertible row.
    void transformMapsBothWays()
    {
        QFETCH(Vec2, position);
        QFETCH(Vec2, scale);
        QFETCH(double, angle);
        QFETCH(Vec2, offset);
        QFETCH(Vec2, local);
        QFETCH(Vec2, global);
        Transform2D t;
        t.setPosition(position);
        t.setScale(scale);
        t.setAngle(angle);
        t.setOffset(offset);
        QVERIFY(near(t.localToGlobal(local), global));
        const std::optional<Vec2> back = t.globalToLocal(global);
        QVERIFY(back);
        QVERIFY(near(*back, local));
    }

    // Writing through the position() and scale() references rebuilds the mapping. The listener
    // fires once per change, and setValues counts as one. After the scale change, (1, 1) * 2 + (5,
    // 0) = (7, 2).
    void transformRebuildsAfterEveryChange()
    {
        Transform2D t;
        int calls = 0;
        t.addListener([&] { ++calls; });
        QCOMPARE(t.localToGlobal(Vec2(1, 1)), Vec2(1, 1));
        t.position().setX(5);
        QCOMPARE(t.localToGlobal(Vec2(1, 1)), Vec2(6, 1));
        t.scale().setValues(2, 2);
        QCOMPARE(t.localToGlobal(Vec2(1, 1)), Vec2(7, 2));
        QCOMPARE(calls, 2);
    }

    // Zero scale on even one axis leaves nothing to invert, so globalToLocal returns no value.
    void zeroScaleMapsNoPoint()
    {
        Transform2D t;
        t.scale().setValues(0, 1);
        QVERIFY(!t.globalToLocal(Vec2(0, 0)));
    }

    void boxBoundaryIsHalfOpen_data()
    {
        QTest::addColumn<Vec2>("parentPoint");
        QTest::addColumn<bool>("inside");
        // Size (40, 20), centre-anchored at (100, 100): covers (80, 90) to (120, 110).
        QTest::newRow("top-left corner") << Vec2(80, 90) << true;
        QTest::newRow("just inside bottom-right") << Vec2(119.999, 109.999) << true;
        QTest::newRow("bottom-right corner") << Vec2(120, 110) << false;
        QTest::newRow("right edge") << Vec2(120, 100) << false;
        QTest::newRow("bottom edge") << Vec2(100, 110) << false;
        QTest::newRow("left of box") << Vec2(79.999, 100) << false;
        // NaN still maps to a local value, but every comparison with it fails, so it is never
        // inside.
        QTest::newRow("nan") << Vec2(std::numeric_limits<double>::quiet_NaN(), 100) << false;
    }

    // The left and top edges are inclusive and the right and bottom edges exclusive.
    void boxBoundaryIsHalfOpen()
    {
        QFETCH(Vec2, parentPoint);
        QFETCH(bool, inside);
        auto c = box({100, 100}, {40, 20}, Anchor::center);
        const std::optional<Vec2> local = c->parentToLocal(parentPoint);
        QVERIFY(local);
        QCOMPARE(c->containsLocalPoint(*local), inside);
    }

    void anchoredBoxGeometry()
    {
        auto c = box({100, 100}, {40, 20}, Anchor::center);
        // The top-left corner is the position minus anchor times size: (100 - 0.5 * 40, 100 - 0.5
        // * 20) = (80, 90). Local (0, 0) is that corner.
        QCOMPARE(c->toRect(), QRectF(80, 90, 40, 20));
        QCOMPARE(*c->parentToLocal(Vec2(80, 90)), Vec2(0, 0));
        QCOMPARE(*c->parentToLocal(Vec2(120, 110)), Vec2(40, 20));
        // For the component's own anchor, positionOfAnchor returns a reference to the stored
        // position rather than a computed copy.
        QCOMPARE(&c->positionOfAnchor(Anchor::center), static_cast<const Vec2*>(&c->position()));
        QCOMPARE(c->positionOfAnchor(Anchor::bottomRight), Vec2(120, 110));
        c->size().setValues(60, 60); // the centre stays put
        // With a centre anchor, growing to 60 x 60 puts the corner at (100 - 30, 100 - 30).
        QCOMPARE(c->toRect(), QRectF(70, 70, 60, 60));
        c->setAnchor(Anchor::topLeft);
        // Changing the anchor keeps the position, so the box moves and its top-left corner goes to
        // (100, 100).
        QCOMPARE(c->toRect(), QRectF(100, 100, 60, 60));
    }

    void absoluteToLocalSkipsPlainComponents()
    {
        auto outer = box({100, 0}, {200, 200});
        auto plain = std::make_shared<Component>();
        auto inner = box({10, 20}, {50, 50});
        outer->add(plain);
        plain->add(inner);
        // The plain Component between the two adds no transform: (115, 25) - (100, 0) - (10, 20) =
        // (5, 5).
        QCOMPARE(*inner->absoluteToLocal(Vec2(115, 25)), Vec2(5, 5));
    }

    // Inner's device box runs from (8, 6) to (10, 8), which lies below outer's own 4 x 2 box. It
    // is still painted, so renderTree does not clip children to their parent's size.
    void renderDrawsInLocalCoordinates()
    {
        PositionComponent::Options o;
        o.position = Vec2{6, 4};
        o.size = Vec2{4, 2};
        auto outer = std::make_shared<PositionComponent>(o);
        o.position = Vec2{2, 2};
        o.size = Vec2{2, 2};
        auto inner = std::make_shared<Filled>(o);
        outer->add(inner);
        QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        outer->renderTree(painter);
        painter.end();
        QCOMPARE(image.pixelColor(8, 6), QColor(Qt::red));
        QCOMPARE(image.pixelColor(9, 7), QColor(Qt::red));
        QCOMPARE(image.pixelColor(10, 8).alpha(), 0);
        QCOMPARE(image.pixelColor(7, 5).alpha(), 0);
    }

    // The point (130, 70) falls inside low, target and outside. Outside lies at (120, 60) within
    // small, which sits at (0, 0), so outside spans (120, 60) to (140, 80) even though small does
    // not contain the point. The walk visits later siblings first and children before parents,
    // with root last. trace.back() holds each candidate's local point, and the trace is empty
    // again afterwards.
    void hitWalkTopmostDeepestFirstWithLocalPoints()
    {
        auto root = TestRoot::mounted();
        auto low = std::make_shared<Recorder>("low", root->log, PositionComponent::Options{Vec2{0, 0}, Vec2{300, 300}});
        auto target = std::make_shared<Recorder>("target", root->log,
                                                 PositionComponent::Options{Vec2{100, 50}, Vec2{100, 100}});
        // A parent that does not contain the point does not shadow its child.
        auto small = std::make_shared<Recorder>("small", root->log, PositionComponent::Options{Vec2{0, 0}, Vec2{5, 5}});
        auto outside = std::make_shared<Recorder>("outside", root->log,
                                                  PositionComponent::Options{Vec2{120, 60}, Vec2{20, 20}});
        small->add(outside);
        // A collapsed component maps no point: it and its subtree are skipped.
        auto flat = std::make_shared<Recorder>("flat", root->log, PositionComponent::Options{Vec2{0, 0}, Vec2{300, 300}});
        // Collapsing flat to zero scale makes globalToLocal fail for it, so neither flat nor
        // underFlat is a candidate.
        flat->scale().setValues(0, 0);
        auto underFlat = std::make_shared<Recorder>("underFlat", root->log,
                                                    PositionComponent::Options{Vec2{0, 0}, Vec2{300, 300}});
        flat->add(underFlat);
        root->add(low);
        root->add(target);
        root->add(small);
        root->add(flat);
        root->tick();

        QStringList hits;
        QList<Vec2> locals;
        std::vector<Vec2> trace;
        root->componentsAtPoint(Vec2{130, 70}, trace, [&](Component& c) {
            auto* r = dynamic_cast<Recorder*>(&c);
            hits << (r ? r->name : QStringLiteral("root"));
            locals << trace.back();
            return true;
        });
        QCOMPARE(hits, QStringList({"outside", "target", "low", "root"}));
        QCOMPARE(locals, QList<Vec2>({Vec2(10, 10), Vec2(30, 20), Vec2(130, 70), Vec2(130, 70)}));
        QVERIFY(trace.empty());

        // A walk that stops at its first candidate goes no further.
        int visited = 0;
        // Returning false stops the walk at outside, the first candidate. The call then returns
        // false, and the trace is still emptied.
        const bool finished = root->componentsAtPoint(Vec2{130, 70}, trace, [&](Component&) {
            ++visited;
            return false;
        });
        QVERIFY(!finished);
        QCOMPARE(visited, 1);
        QVERIFY(trace.empty());

        // Priority decides the order before insertion does.
        low->setPriority(1);
        root->tick();
        hits.clear();
        root->componentsAtPoint(Vec2{130, 70}, trace, [&](Component& c) {
            auto* r = dynamic_cast<Recorder*>(&c);
            hits << (r ? r->name : QStringLiteral("root"));
            return true;
        });
        QCOMPARE(hits, QStringList({"low", "outside", "target", "root"}));
    }
};

// Runs the slots under a QCoreApplication with no window system; painting into a QImage needs
// none.
QTEST_GUILESS_MAIN(TestPositionComponent)
#include "test_position_component.moc"
