/*
 * Tests the circle, rectangle and polygon shape components on two fronts: their point tests in
 * local coordinates, and what they paint onto an image. Helpers build shapes from option structs.
 * renderScene adds them to an unmounted TestRoot and renders the tree onto a blank canvas of a
 * chosen colour. Colour checks mostly multiply over magenta so that overlaps can be read off: blue
 * and red alone keep their colour, and both together give black. Further tests cover vertex
 * normalisation, rectangles and circles following size changes, colour filters, and blending that
 * stays out of children and the painter.
 */
#include "canvas_fixture.h"
#include "engine/components/shapes/circle_component.h"
#include "engine/components/shapes/line_segment.h"
#include "engine/components/shapes/polygon_component.h"
#include "engine/components/shapes/rectangle_component.h"
#include "lifecycle_fixture.h"

#include <QPainterPath>
#include <QTest>
#include <cmath>
#include <functional>

using namespace enginetest;

Q_DECLARE_METATYPE(pyrix::Vec2)
Q_DECLARE_METATYPE(std::vector<pyrix::Vec2>)

namespace {
constexpr QRgb magenta = 0xFFFF00FF;
constexpr QRgb red = 0xFFFF0000;
constexpr QRgb blue = 0xFF0000FF;
constexpr QRgb black = 0xFF000000;
constexpr QRgb white = 0xFFFFFFFF;

// Multiplies onto what is below. Over magenta (255,0,255), blue gives blue and red gives red, and
// red over blue gives black because no channel is non-zero in both.
Paint multiplied(QRgb color)
{
    Paint paint{QColor::fromRgba(color)};
    paint.setCompositionMode(QPainter::CompositionMode_Multiply);
    return paint;
}

// The anchor defaults to top-left, where position is the corner of the box. The box is the 2r
// square.
std::shared_ptr<CircleComponent> circle(double radius, Vec2 position, std::optional<Paint> paint = {},
                                        Anchor anchor = Anchor::topLeft)
{
    return std::make_shared<CircleComponent>(
        CircleComponent::Options{.radius = radius, .position = position, .paint = paint, .anchor = anchor});
}

// The vertices come with an explicit size, and the polygon normalises them.
std::shared_ptr<PolygonComponent> polygon(std::vector<Vec2> vertices, Vec2 size, std::optional<Vec2> position = {},
                                          std::optional<Paint> paint = {})
{
    return std::make_shared<PolygonComponent>(std::move(vertices),
                                              ShapeComponent::Options{.position = position, .size = size, .paint = paint});
}

std::shared_ptr<RectangleComponent> rectangle(Vec2 position, Vec2 size, std::optional<Paint> paint = {})
{
    return std::make_shared<RectangleComponent>(ShapeComponent::Options{.position = position, .size = size, .paint = paint});
}

// A five-pointed star drawn in one stroke: its edges cross, so its middle
// pentagon is a hole under the even-odd rule.
std::vector<Vec2> pentagram()
{
    return {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
}

// The named shapes of the point-test table; each is placed so that its
// parent's coordinates are the table's.
std::shared_ptr<PositionComponent> namedShape(const QString& name)
{
    if (name == "circle") {
        // The circle is centred at (100,100) with radius 15, so its box spans 85–115 on each axis.
        return circle(15, {100, 100}, std::nullopt, Anchor::center);
    }
    if (name == "rectangle") {
        return rectangle({0, 0}, {200, 100});
    }
    if (name == "diamond") {
        return polygon({{10, 0}, {0, 10}, {10, 20}, {20, 10}}, {20, 20});
    }
    if (name == "notch") {
        return polygon({{0, 0}, {0, 20}, {20, 20}, {20, 0}, {10, 10}}, {20, 20});
    }
    return nullptr;
}

// Renders a tree of shapes onto a plain, unmounted root (children join it at once).
QImage renderScene(const std::vector<ComponentPtr>& shapes, QRgb background, int width = 200, int height = 200)
{
    TestRoot root;
    for (const ComponentPtr& shape : shapes) {
        root.add(shape);
    }
    QImage image = blankCanvas(width, height, background);
    QPainter painter(&image);
    root.renderTree(painter);
    return image;
}

// Rounds each coordinate to nine decimal places, so tiny floating error from the anchor arithmetic
// still compares equal to exact values.
std::vector<Vec2> rounded(const std::vector<Vec2>& vertices)
{
    std::vector<Vec2> out;
    for (const Vec2& v : vertices) {
        out.emplace_back(std::round(v.x() * 1e9) / 1e9, std::round(v.y() * 1e9) / 1e9);
    }
    return out;
}
} // namespace

class TestShapeComponents : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The points are in the parent's coordinates, and pointTest maps them to local coordinates
    // first. The rows show the rectangle's top, left and right sides count as inside while its
    // bottom side at y=100 does not. The circle's rim is inside and its box corner is not.
    void pointTest_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<Vec2>("point");
        QTest::addColumn<bool>("inside");

        QTest::newRow("circle: on the rim") << "circle" << Vec2(115, 100) << true;
        QTest::newRow("circle: just past the rim") << "circle" << Vec2(115.1, 100) << false;
        QTest::newRow("circle: centre") << "circle" << Vec2(100, 100) << true;
        QTest::newRow("circle: top of the rim") << "circle" << Vec2(100, 85) << true;
        QTest::newRow("circle: box corner") << "circle" << Vec2(86, 86) << false;

        QTest::newRow("rectangle: top-left corner") << "rectangle" << Vec2(0, 0) << true;
        QTest::newRow("rectangle: inside the right side") << "rectangle" << Vec2(199.9, 50) << true;
        QTest::newRow("rectangle: on the right side") << "rectangle" << Vec2(200, 50) << true;
        QTest::newRow("rectangle: on the top side") << "rectangle" << Vec2(100, 0) << true;
        QTest::newRow("rectangle: on the left side") << "rectangle" << Vec2(0, 50) << true;
        QTest::newRow("rectangle: past the right side") << "rectangle" << Vec2(200.1, 50) << false;
        QTest::newRow("rectangle: on the bottom side") << "rectangle" << Vec2(100, 100) << false;
        QTest::newRow("rectangle: left of it") << "rectangle" << Vec2(-0.1, 50) << false;
        QTest::newRow("rectangle: above it") << "rectangle" << Vec2(100, -0.1) << false;

        // The ray to the left of (15, 10) and of (25, 10) runs through the vertex (0, 10).
        QTest::newRow("diamond: vertex on the ray, inside") << "diamond" << Vec2(15, 10) << true;
        // (25,10) lies right of the diamond. Its leftward ray also passes the vertex (0,10), yet
        // the point is still reported as outside.
        QTest::newRow("diamond: vertex on the ray, outside") << "diamond" << Vec2(25, 10) << false;
        QTest::newRow("diamond: left vertex") << "diamond" << Vec2(0, 10) << true;
        QTest::newRow("diamond: right vertex") << "diamond" << Vec2(20, 10) << true;
        QTest::newRow("diamond: top vertex") << "diamond" << Vec2(10, 0) << true;
        QTest::newRow("diamond: on a sloped edge") << "diamond" << Vec2(5, 5) << true;
        QTest::newRow("diamond: past a sloped edge") << "diamond" << Vec2(4.9, 4.9) << false;
        QTest::newRow("diamond: box corner") << "diamond" << Vec2(1, 1) << false;

        // The notch's edges dip from the top corners to the tip at (10,10). The triangle above the
        // tip is outside, while the tip itself counts as inside.
        QTest::newRow("notch: in the notch") << "notch" << Vec2(10, 5) << false;
        QTest::newRow("notch: below the notch") << "notch" << Vec2(10, 15) << true;
        QTest::newRow("notch: beside the notch") << "notch" << Vec2(3, 5) << true;
        QTest::newRow("notch: tip of the notch") << "notch" << Vec2(10, 10) << true;
    }

    // parentToLocal returns an optional, and the test requires a local point for every shape here.
    void pointTest()
    {
        QFETCH(QString, shape);
        QFETCH(Vec2, point);
        QFETCH(bool, inside);
        const std::shared_ptr<PositionComponent> component = namedShape(shape);
        const std::optional<Vec2> local = component->parentToLocal(point);
        QVERIFY(local);
        QCOMPARE(component->containsLocalPoint(*local), inside);
    }

    // Hits at the rim point (115,100) count the circle, so the hit walk uses the circle's own
    // point test rather than its box alone.
    void hitWalkUsesTheShapesOwnTest()
    {
        auto root = TestRoot::mounted();
        auto target = circle(15, {100, 100}, std::nullopt, Anchor::center);
        root->add(target);
        root->tick();
        const auto hits = [&](Vec2 point) {
            std::vector<Vec2> trace;
            int found = 0;
            root->componentsAtPoint(point, trace, [&](Component& c) {
                found += &c == target.get() ? 1 : 0;
                return true;
            });
            return found;
        };
        QCOMPARE(hits({115, 100}), 1);
        // Inside the box, outside the disc.
        QCOMPARE(hits({87, 87}), 0);
    }

    void polygonMatchesEvenOddFilling_data()
    {
        QTest::addColumn<std::vector<Vec2>>("vertices");
        QTest::newRow("notch") << std::vector<Vec2>{{0, 0}, {0, 80}, {80, 80}, {80, 0}, {40, 40}};
        QTest::newRow("pentagram") << pentagram();
    }

    // Away from the edges, the point test is Qt's own even-odd containment.
    void polygonMatchesEvenOddFilling()
    {
        QFETCH(std::vector<Vec2>, vertices);
        auto shape = polygon(vertices, {100, 100});
        // The reference path is built from the stored, normalised vertices, so both tests see the
        // same polygon.
        QPainterPath reference;
        reference.setFillRule(Qt::OddEvenFill);
        reference.moveTo(shape->vertices().front().toOffset());
        for (const Vec2& v : shape->vertices()) {
            reference.lineTo(v.toOffset());
        }
        reference.closeSubpath();
        int insideCount = 0;
        // Samples fall every 3 px from −2, offset by .37 and .61, so no sample lands exactly on an
        // edge or a vertex, where the two rules could differ.
        for (int y = -2; y < 100; y += 3) {
            for (int x = -2; x < 100; x += 3) {
                const Vec2 p(x + 0.37, y + 0.61);
                const bool inside = shape->containsLocalPoint(p);
                insideCount += inside ? 1 : 0;
                QVERIFY2(inside == reference.contains(p.toOffset()),
                         qPrintable(QStringLiteral("at %1").arg(p.toStringWithMaxPrecision())));
            }
        }
        // Makes sure the agreement is not just both sides reporting nothing inside.
        QVERIFY(insideCount > 0);
    }

    // A box of zero height contains nothing, even though its vertices enclose (5,5). A polygon
    // built without options has size zero and also contains nothing.
    void emptyBoxContainsNothing()
    {
        auto flat = polygon({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {10, 0});
        QVERIFY(!flat->containsLocalPoint({5, 5}));
        auto unsized = std::make_shared<PolygonComponent>(std::vector<Vec2>{{0, 0}, {0, 10}, {10, 10}});
        QCOMPARE(unsized->size(), Vec2(0, 0));
        QVERIFY(!unsized->containsLocalPoint({1, 5}));
    }

    // Rows labelled clockwise are reversed, and the kept vertices are shifted so their smallest x
    // and y are zero. For example, (10,10),(20,10),(20,20) reverses to (20,20),(20,10),(10,10),
    // and shifting by (−10,−10) gives (10,10),(10,0),(0,0). Collinear input is reversed too.
    void verticesAreNormalised_data()
    {
        QTest::addColumn<std::vector<Vec2>>("given");
        QTest::addColumn<std::vector<Vec2>>("kept");
        QTest::newRow("clockwise: reversed and shifted")
            << std::vector<Vec2>{{10, 10}, {20, 10}, {20, 20}} << std::vector<Vec2>{{10, 10}, {10, 0}, {0, 0}};
        QTest::newRow("counter-clockwise at the origin: as given")
            << std::vector<Vec2>{{0, 0}, {0, 100}, {200, 100}, {200, 0}}
            << std::vector<Vec2>{{0, 0}, {0, 100}, {200, 100}, {200, 0}};
        QTest::newRow("counter-clockwise, negative: shifted")
            << std::vector<Vec2>{{-5, -5}, {-5, 5}, {5, 5}} << std::vector<Vec2>{{0, 0}, {0, 10}, {10, 10}};
        QTest::newRow("degenerate: reversed")
            << std::vector<Vec2>{{0, 0}, {1, 1}, {2, 2}} << std::vector<Vec2>{{2, 2}, {1, 1}, {0, 0}};
    }

    // Size and position stay as given whatever the vertices are. The path has one more element
    // than there are vertices.
    void verticesAreNormalised()
    {
        QFETCH(std::vector<Vec2>, given);
        QFETCH(std::vector<Vec2>, kept);
        auto shape = polygon(given, {30, 30}, Vec2(7, 8));
        QCOMPARE(shape->vertices(), kept);
        QCOMPARE(shape->size(), Vec2(30, 30));
        QCOMPARE(shape->position(), Vec2(7, 8));
        QCOMPARE(shape->path().elementCount(), int(kept.size()) + 1);
    }

    // refreshVertices may change the vertex count. Refreshing with no vertices empties the path,
    // after which the shape contains nothing.
    void refreshTakesANewVertexCount()
    {
        auto shape = polygon({{0, 0}, {0, 10}, {10, 10}}, {20, 20});
        shape->refreshVertices({{0, 0}, {0, 20}, {20, 20}, {20, 0}});
        QCOMPARE(shape->vertices().size(), std::size_t(4));
        QVERIFY(shape->containsLocalPoint({15, 5}));
        shape->refreshVertices({});
        QVERIFY(shape->vertices().empty());
        QVERIFY(shape->path().isEmpty());
        QVERIFY(!shape->containsLocalPoint({15, 5}));
    }

    // The vertices follow the size. Changing x through the mutable size reference updates the
    // corners, the path and the point test with no further call.
    void rectangleFollowsItsSize()
    {
        auto panel = rectangle({40, 30}, {200, 100});
        QCOMPARE(panel->vertices(), (std::vector<Vec2>{{0, 0}, {0, 100}, {200, 100}, {200, 0}}));
        panel->size().setX(300);
        QCOMPARE(panel->vertices(), (std::vector<Vec2>{{0, 0}, {0, 100}, {300, 100}, {300, 0}}));
        QVERIFY(panel->containsLocalPoint({250, 50}));
        QCOMPARE(panel->path().boundingRect(), QRectF(0, 0, 300, 100));
        QCOMPARE(panel->position(), Vec2(40, 30));

        // The anchor shifts the corners, and the shift is normalised away again.
        panel->setAnchor(Anchor::center);
        panel->setSize({50, 20});
        QCOMPARE(panel->vertices(), (std::vector<Vec2>{{0, 0}, {0, 20}, {50, 20}, {50, 0}}));
        // The position stays (40,30) through both the anchor change and the resize.
        QCOMPARE(panel->position(), Vec2(40, 30));
    }

    void sizeToVerticesIsRelativeToTheAnchor()
    {
        // With the default anchor, the corners run from the origin; with a centre anchor, they sit
        // at ±half the size around it.
        QCOMPARE(RectangleComponent::sizeToVertices({200, 100}),
                 (std::vector<Vec2>{{0, 0}, {0, 100}, {200, 100}, {200, 0}}));
        QCOMPARE(rounded(RectangleComponent::sizeToVertices({200, 100}, Anchor::center)),
                 (std::vector<Vec2>{{-100, -50}, {-100, 50}, {100, 50}, {100, -50}}));
    }

    // The radius is half the size and the centre is half of each axis. After resizing to 40×60 the
    // radius is 20, which is both half the width and half the smaller side, and the centre is
    // (20,30).
    void circleRadiusAndCentreFollowTheSize()
    {
        auto dot = circle(15, {0, 0});
        QCOMPARE(dot->size(), Vec2(30, 30));
        QCOMPARE(dot->radius(), 15.0);
        QCOMPARE(dot->center(), Vec2(15, 15));
        dot->setSize({40, 60});
        QCOMPARE(dot->radius(), 20.0);
        QCOMPARE(dot->center(), Vec2(20, 30));
    }

    void filledCircleCentreAndEdge()
    {
        // A radius-40 disc centred at (100,100). Points 38 and 37 px from the centre are blue,
        // while points 43 and 42 px away are white.
        const QImage image = renderScene({circle(40, {100, 100}, Paint(QColor::fromRgba(blue)), Anchor::center)}, white);
        QCOMPARE(argb(pixelAt(image, 100, 100)), argb(blue));
        QCOMPARE(argb(pixelAt(image, 62, 100)), argb(blue)); // 38 px left of the centre
        QCOMPARE(argb(pixelAt(image, 100, 137)), argb(blue));
        QCOMPARE(argb(pixelAt(image, 57, 100)), argb(white)); // 43 px left
        QCOMPARE(argb(pixelAt(image, 100, 142)), argb(white));
        // The box corner lies outside the disc.
        QCOMPARE(argb(pixelAt(image, 63, 63)), argb(white));
        // Antialiased: the rim is a blend, not a staircase.
        const QRgb rim = pixelAt(image, 71, 71);
        QVERIFY2(rim != blue && rim != white, qPrintable(argb(rim)));
    }

    void multipliedShapesOverMagenta()
    {
        // Blue disc left, red disc right, overlapping in the middle; below
        // them a red triangle over a blue square, both polygons.
        const QImage image = renderScene(
            {
                circle(40, {60, 50}, multiplied(blue), Anchor::center),
                circle(40, {110, 50}, multiplied(red), Anchor::center),
                rectangle({20, 110}, {80, 80}, multiplied(blue)),
                polygon({{0, 0}, {0, 80}, {80, 80}}, {80, 80}, Vec2(60, 110), multiplied(red)),
            },
            magenta);
        // On row 50 the blue disc covers x 20–100 and the red one 70–150. x 85 lies under both and
        // gives black, while x 185 lies under neither and stays magenta. Below, the square covers
        // x 20–100 and y 110–190. The triangle starts at (60,110), and a point is inside it when
        // y−110 ≥ x−60.
        QCOMPARE(argb(pixelAt(image, 35, 50)), argb(blue));
        QCOMPARE(argb(pixelAt(image, 135, 50)), argb(red));
        QCOMPARE(argb(pixelAt(image, 85, 50)), argb(black));
        QCOMPARE(argb(pixelAt(image, 185, 50)), argb(magenta));
        QCOMPARE(argb(pixelAt(image, 30, 150)), argb(blue));  // square only
        QCOMPARE(argb(pixelAt(image, 75, 180)), argb(black)); // both
        QCOMPARE(argb(pixelAt(image, 120, 185)), argb(red));  // triangle only
        QCOMPARE(argb(pixelAt(image, 110, 120)), argb(magenta)); // above the triangle's slope
    }

    void strokedRectangle()
    {
        // The 4 px stroke is drawn around a 100×60 outline whose corners are (40,40) and
        // (140,100).
        auto frame = rectangle({40, 40}, {100, 60}, Paint::stroke(QColor::fromRgba(blue), 4));
        const QImage image = renderScene({frame}, white);
        // The stroke is centred on the outline, 2 px either side of it.
        for (const QPoint edge : {QPoint(40, 70), QPoint(140, 70), QPoint(90, 40), QPoint(90, 100), QPoint(38, 38),
                                  QPoint(141, 101)}) {
            QVERIFY2(pixelAt(image, edge.x(), edge.y()) == blue, qPrintable(QStringLiteral("edge %1,%2").arg(edge.x()).arg(edge.y())));
        }
        // These points stay white. (90,70) and (45,45) are inside the outline, which shows the
        // stroke does not fill. (36,70) and (90,103) lie 4 and 3 px outside, past the stroke.
        for (const QPoint off : {QPoint(90, 70), QPoint(45, 45), QPoint(36, 70), QPoint(90, 103)}) {
            QVERIFY2(pixelAt(image, off.x(), off.y()) == white, qPrintable(QStringLiteral("off %1,%2").arg(off.x()).arg(off.y())));
        }
    }

    void evenOddHolesStayUnpainted()
    {
        auto star = polygon(pentagram(), {100, 100}, Vec2(50, 50), multiplied(red));
        const QImage image = renderScene({star}, magenta);
        // positionOf maps a local point into the canvas coordinates used for the pixel check.
        // (48,50) lies in the star's middle pentagon, which stays magenta, and (48,12) lies near
        // the top tip, which is painted red.
        const Vec2 middle = star->positionOf(Vec2(48, 50));
        QVERIFY(!star->containsLocalPoint({48, 50}));
        QCOMPARE(argb(pixelAt(image, int(middle.x()), int(middle.y()))), argb(magenta));
        const Vec2 tip = star->positionOf(Vec2(48, 12));
        QVERIFY(star->containsLocalPoint({48, 12}));
        QCOMPARE(argb(pixelAt(image, int(tip.x()), int(tip.y()))), argb(red));
    }

    // Without a paint, both the rectangle and the circle fill opaque white over the black canvas.
    void shapesWithoutAPaintDrawOpaqueWhite()
    {
        const QImage image = renderScene({rectangle({10, 10}, {50, 50}), circle(20, {100, 100}, std::nullopt, Anchor::center)}, black);
        QCOMPARE(argb(pixelAt(image, 30, 30)), argb(white));
        QCOMPARE(argb(pixelAt(image, 100, 100)), argb(white));
        QCOMPARE(argb(pixelAt(image, 5, 5)), argb(black));
    }

    void colourFilterReplacesTheColour()
    {
        // sourceIn replaces the paint's green with red. Red multiplied over magenta is red, so the
        // disc reads pure red.
        Paint tinted(QColor(0, 200, 0));
        tinted.setColorFilter(ColorFilter::sourceIn(QColor::fromRgba(red)));
        tinted.setCompositionMode(QPainter::CompositionMode_Multiply);
        Paint tintedLater(QColor(0, 0, 0, 0));
        tintedLater.setColorFilter(ColorFilter::sourceIn(QColor::fromRgba(blue)));
        tintedLater.setColor(QColor(10, 20, 30)); // a colour set after the filter is filtered too
        const QImage image = renderScene(
            {circle(30, {60, 60}, tinted, Anchor::center), circle(30, {140, 60}, tintedLater, Anchor::center)}, magenta);
        QCOMPARE(argb(pixelAt(image, 60, 60)), argb(red));
        QCOMPARE(argb(pixelAt(image, 140, 60)), argb(blue));

        // Source-in keeps the drawing's coverage: half-transparent stays half-transparent.
        const ColorFilter toRed = ColorFilter::sourceIn(QColor::fromRgba(red));
        // The red channel is checked with a tolerance of one, which allows for rounding when the
        // colour is stored with its alpha applied.
        QCOMPARE(qAlpha(toRed.appliedTo(QColor(0, 0, 255, 128)).rgba()), 128);
        QVERIFY(toRed.appliedTo(QColor(0, 0, 255, 128)).red() >= 254);
        QCOMPARE(toRed.appliedTo(QColor(0, 0, 255, 128)).blue(), 0);
    }

    // Applied to an image, the filter returns a premultiplied copy. Every opaque pixel takes the
    // filter's colour, and transparent pixels stay transparent.
    void colourFilterTintsAPicture()
    {
        QImage picture(20, 20, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            painter.fillRect(5, 5, 10, 10, QColor(90, 160, 20));
        }
        const QImage tinted = ColorFilter::sourceIn(QColor::fromRgba(blue)).appliedTo(picture);
        QCOMPARE(tinted.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(argb(pixelAt(tinted, 10, 10)), argb(blue));
        QCOMPARE(qAlpha(tinted.pixel(1, 1)), 0);
    }

    // The child rectangle sits at local (40,40) of a 100×100 disc at the origin. Plain blue at
    // (50,50) shows the child was not multiplied over the red, which would give black.
    void blendingDoesNotLeakIntoChildren()
    {
        auto parent = circle(50, {0, 0}, multiplied(red));
        auto child = rectangle({40, 40}, {20, 20}, Paint(QColor::fromRgba(blue)));
        parent->add(child);
        const QImage image = renderScene({parent}, magenta);
        // Drawn normally over the red disc, not multiplied into black.
        QCOMPARE(argb(pixelAt(image, 50, 50)), argb(blue));
        QCOMPARE(argb(pixelAt(image, 50, 30)), argb(red));

        QImage canvas = blankCanvas(10, 10, magenta);
        QPainter painter(&canvas);
        painter.setPen(QColor(Qt::green));
        // Rendering a shape directly must leave the painter's composition mode and pen as they
        // were before.
        circle(5, {0, 0}, multiplied(red))->render(painter);
        QCOMPARE(painter.compositionMode(), QPainter::CompositionMode_SourceOver);
        QCOMPARE(painter.pen().color(), QColor(Qt::green));
    }

    // A subclass that forgets the circle's own load still draws its disc in place.
    void circleSubclassWithItsOwnLoadDrawsInPlace()
    {
        struct Target : CircleComponent {
            Target() : CircleComponent({.radius = 15, .position = Vec2(50, 50), .paint = Paint(QColor::fromRgba(blue)), .anchor = Anchor::center}) {}
            // Returning nullopt replaces CircleComponent's own onLoad. Even so, the disc is drawn
            // at (50,50) with radius 15, so (50,38), 12 px above the centre, is blue and (30,30)
            // stays white.
            std::optional<QFuture<void>> onLoad() override { return std::nullopt; }
        };
        auto root = TestRoot::mounted();
        auto target = std::make_shared<Target>();
        root->add(target);
        root->tick();
        QVERIFY(target->isMounted());
        QImage image = blankCanvas(100, 100, white);
        QPainter painter(&image);
        root->renderTree(painter);
        QCOMPARE(argb(pixelAt(image, 50, 50)), argb(blue));
        QCOMPARE(argb(pixelAt(image, 50, 38)), argb(blue));
        QCOMPARE(argb(pixelAt(image, 30, 30)), argb(white));
    }

    void lineSegmentText()
    {
        // toString writes each end point as Vector2 with at least one decimal place.
        QCOMPARE(LineSegment::zero().toString(), QString("[Vector2(0.0, 0.0), Vector2(0.0, 0.0)]"));
        QCOMPARE(LineSegment({1, 2}, {3.5, 4}).toString(), QString("[Vector2(1.0, 2.0), Vector2(3.5, 4.0)]"));
    }
};

// QTEST_MAIN creates a GUI application object for the QPainter and image work in these tests.
QTEST_MAIN(TestShapeComponents)
#include "test_shape_components.moc"
