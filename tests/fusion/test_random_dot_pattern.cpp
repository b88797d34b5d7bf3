// The random-dot fusion patterns: dot counts from the window height, the hidden
// shapes' edges, the two recorded pictures in the eyes' colours, drawn a
// separation apart over magenta, when they are recorded again, and that
// pictures made on a worker are those the frame would have made, on screen
// by the second frame.

#include "common/utils/screen_height.h"
#include "engine/game/pyrix_game.h"
#include "games/binocular_vision/merge_view/e_direction_merge/components/e_pattern.h"
#include "games/binocular_vision/merge_view/flash_dot/components/flash_pattern.h"
#include "games/binocular_vision/merge_view/shape_fusion/components/shape_pattern.h"
#include "games/binocular_vision/merge_view/shape_merge/components/shape_pattern.h"
#include "games/kit/dot_scale.h"
#include "support/allocation_counter.h"
#include "support/recording_gate.h"

#include <QPainter>
#include <QThread>
#include <QThreadPool>
#include <QtTest>
#include <algorithm>
#include <cmath>

using e_direction_merge::Direction;
using e_direction_merge::EPattern;
using pyrix::Vec2;

namespace {

constexpr QRgb kMagenta = 0xFFFF00FF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kBlack = 0xFF000000;

// One frame of the pattern centred in a magenta picture, as the game draws it.
QImage frameOnMagenta(random_dot::RandomDotPattern& pattern, int width, int height)
{
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(kMagenta);
    QPainter painter(&canvas);
    painter.translate(width / 2.0, height / 2.0);
    pattern.render(painter);
    return canvas;
}

// A frame once what changed is ready to be shown: until the worker has made
// the new pictures, a frame that comes early enough shows the previous ones.
QImage drawOnMagenta(random_dot::RandomDotPattern& pattern, int width, int height)
{
    // A change that the frame itself notices (the colours, the size) is asked for by it.
    frameOnMagenta(pattern, width, height);
    QThreadPool::globalInstance()->waitForDone();
    return frameOnMagenta(pattern, width, height);
}

class MagentaGame : public pyrix::PyrixGame {
public:
    QColor backgroundColor() const override { return QColor::fromRgba(kMagenta); }
};

// Seeds one after another from `first`: the same for every pattern made with the same first.
random_dot::PatternDots::SeedSource seeds(quint32 first = 20240)
{
    return [next = first]() mutable { return next++; };
}

// One pattern of each kind of hidden shape; the apple-banana one reads a test mask.
std::unique_ptr<random_dot::RandomDotPattern> patternOfKind(const QString& kind)
{
    const Vec2 size(240, 240);
    if (kind == QLatin1String("E"))
        return std::make_unique<EPattern>(Direction::left, GlassesType::redBlue, Vec2(0, 0), size, 4);
    if (kind == QLatin1String("ring"))
        return std::make_unique<shape_fusion::ShapePattern>(shape_fusion::ShapeType::square,
                                                            shape_fusion::ShapeType::circle, GlassesType::blueRed,
                                                            Vec2(0, 0), size, 10);
    if (kind == QLatin1String("flash")) {
        auto flash = std::make_unique<flash_dot::FlashPattern>(GlassesType::redBlue, Vec2(0, 0), size, 4);
        flash->setShapeTypeForTesting(flash_dot::ShapeType::triangle);
        return flash;
    }
    QImage picture(3, 3, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (const QPoint cell : {QPoint(1, 0), QPoint(0, 1), QPoint(1, 1), QPoint(2, 2)})
        picture.setPixel(cell, 0xFF000000);
    shape_merge::ShapePattern::setMaskForTesting(shape_merge::ShapeType::circle, random_dot::ShapeMask(picture));
    return std::make_unique<shape_merge::ShapePattern>(GlassesType::redBlue, shape_merge::ShapeType::circle,
                                                       Vec2(0, 0), size, 4);
}

QRgb at(const QImage& image, double x, double y) { return image.pixel(int(std::floor(x)), int(std::floor(y))); }

// Under an opaque red dot only red light is left, dimmed where the other
// picture's dots cover it (black, or darker red at their antialiased rims).
bool redOrBlack(QRgb pixel) { return qGreen(pixel) == 0 && qBlue(pixel) == 0; }
bool blueOrBlack(QRgb pixel) { return qRed(pixel) == 0 && qGreen(pixel) == 0; }

// Sparse dots, the right half of the box the shape, so that single dots can be looked at.
class SparsePattern : public random_dot::RandomDotPattern {
public:
    SparsePattern()
        : RandomDotPattern({.regionRatio = 1, .shapeFactor = 0.08, .backgroundFactor = 0.04, .triesFactor = 3},
                           GlassesType::redBlue, Vec2(0, 0), Vec2(300, 300), 0)
    {
        generateAllDots();
    }

protected:
    random_dot::InsideTest shapeTest() const override
    {
        return [](double x, double) { return x > 0; };
    }
};

// The only opaque colour of a recorded picture.
QRgb dotColour(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) == 255)
                return picture.pixel(x, y);
    return 0;
}

double nearest(const QPointF& point, const std::vector<QPointF>& dots, double shift)
{
    double best = 1e9;
    for (const QPointF& dot : dots)
        best = std::min(best, std::hypot(dot.x() + shift - point.x(), dot.y() - point.y()));
    return best;
}

} // namespace

class TestRandomDotPattern : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        setScreenHeight(768);
        sharedSVBean()->mode = Mode::close;
    }

    void usableHeight_data()
    {
        QTest::addColumn<double>("published");
        QTest::addColumn<bool>("hasPublished");
        QTest::addColumn<double>("window");
        QTest::addColumn<bool>("hasWindow");
        QTest::addColumn<double>("expected");
        QTest::newRow("published") << 720.0 << true << 500.0 << true << 720.0;
        QTest::newRow("absent, shown window") << 0.0 << false << 600.0 << true << 600.0;
        QTest::newRow("absent, no window") << 0.0 << false << 0.0 << false << 768.0;
        QTest::newRow("zero") << 0.0 << true << 0.0 << false << 768.0;
        QTest::newRow("negative") << -300.0 << true << 640.0 << true << 640.0;
        QTest::newRow("provisional tiny") << 30.0 << true << 0.0 << false << 768.0;
        QTest::newRow("not a number") << std::nan("") << true << 0.0 << false << 768.0;
    }
    void usableHeight()
    {
        QFETCH(double, published);
        QFETCH(bool, hasPublished);
        QFETCH(double, window);
        QFETCH(bool, hasWindow);
        QFETCH(double, expected);
        QCOMPARE(random_dot::usableHeight(hasPublished ? std::optional(published) : std::nullopt,
                                          hasWindow ? std::optional(window) : std::nullopt),
                 expected);
    }

    void densityAndRadiusFollowTheHeight()
    {
        QCOMPARE(random_dot::dotDensity(768), 0.007);
        QCOMPARE(random_dot::dotDensity(384), 0.014);
        QCOMPARE(random_dot::dotRadius(768), 4.0);
        QCOMPARE(random_dot::dotRadius(1536), 8.0);
        QCOMPARE(random_dot::dotRadius(300), 2.5); // the floor
        setScreenHeight(-1);
        QVERIFY(std::isfinite(random_dot::dotDensity(random_dot::effectiveScreenHeight())));
    }

    void dotsLieWhereTheShapeSays()
    {
        EPattern pattern(Direction::left, GlassesType::redBlue, Vec2(0, 0), Vec2(400, 400), 4);
        const long long wanted = static_cast<long long>(400 * 400 * 0.007 * 1.5);
        QVERIFY(pattern.backgroundDots().size() <= size_t(wanted));
        QVERIFY(pattern.backgroundDots().size() > size_t(wanted * 9 / 10));
        for (const QPointF& dot : pattern.backgroundDots()) {
            QVERIFY(!pattern.isInsideShape(dot.x(), dot.y()));
            QVERIFY(std::abs(dot.x()) <= 200 && std::abs(dot.y()) <= 200);
        }
        // The E covers 13/16 of its 280 × 280 region; m = int(280 * 280 * 0.007 * 2).
        const double expectedShape = int(280 * 280 * 0.007 * 2.0) * 13.0 / 16.0;
        QVERIFY(std::abs(double(pattern.shapeDots().size()) - expectedShape) < expectedShape * 0.15);
        for (const QPointF& dot : pattern.shapeDots())
            QVERIFY(pattern.isInsideShape(dot.x(), dot.y()));

        // Half the window height: twice as many dots wanted.
        setScreenHeight(384);
        pattern.reset();
        QVERIFY(pattern.backgroundDots().size() > size_t(wanted * 18 / 10));
    }

    void backgroundStopsAfterItsTries()
    {
        // Half the box is shape and only as many candidates as dots wanted are
        // drawn: about half the dots wanted are accepted, never more.
        class HalfPattern : public random_dot::RandomDotPattern {
        public:
            HalfPattern()
                : RandomDotPattern({.regionRatio = 1, .shapeFactor = 1, .backgroundFactor = 1, .triesFactor = 1},
                                   GlassesType::redBlue, Vec2(0, 0), Vec2(400, 400), 0)
            {
                generateAllDots();
            }

        protected:
            random_dot::InsideTest shapeTest() const override
            {
                return [](double x, double) { return x > 0; };
            }
        } pattern;
        const auto wanted = double(int(400 * 400 * 0.007));
        QVERIFY(pattern.backgroundDots().size() < wanted * 0.6);
        QVERIFY(pattern.backgroundDots().size() > wanted * 0.4);

        // The ring with a square edge leaves about half the box outside it.
        shape_fusion::ShapePattern ring(shape_fusion::ShapeType::square, shape_fusion::ShapeType::circle,
                                        GlassesType::redBlue, Vec2(0, 0), Vec2(400, 400), 10);
        QVERIFY(ring.backgroundDots().size() <= size_t(wanted));
        QVERIFY(ring.backgroundDots().size() > wanted * 0.85);
    }

    void eEdges_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("inside");
        // Region 100 × 100: stroke 25; bars at y in [-50,-25], [-12.5,12.5], [25,50].
        const int right = int(Direction::right), up = int(Direction::up), down = int(Direction::down),
                  left = int(Direction::left);
        QTest::newRow("spine corner") << right << -50.0 << -50.0 << true;
        QTest::newRow("spine inner edge") << right << -25.0 << -20.0 << true;
        QTest::newRow("just past the spine, in a gap") << right << -24.9 << -20.0 << false;
        QTest::newRow("bar end edge") << right << 50.0 << 12.5 << true;
        QTest::newRow("past the bar end") << right << 50.01 << 0.0 << false;
        QTest::newRow("gap below the middle bar") << right << 0.0 << 12.6 << false;
        QTest::newRow("top bar edge") << right << 10.0 << -25.0 << true;
        QTest::newRow("left: spine on the right") << left << 40.0 << -20.0 << true;
        QTest::newRow("left: open on the left") << left << -40.0 << -20.0 << false;
        QTest::newRow("up: spine along the bottom") << up << -20.0 << 45.0 << true;
        QTest::newRow("up: open at the top") << up << -20.0 << -45.0 << false;
        QTest::newRow("down: spine along the top") << down << -20.0 << -45.0 << true;
        QTest::newRow("down: open at the bottom") << down << -20.0 << 45.0 << false;
    }
    void eEdges()
    {
        QFETCH(int, direction);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(bool, inside);
        QCOMPARE(EPattern::isInsideE(Direction(direction), x, y, 100, 100), inside);
    }

    void ringEdges_data()
    {
        using shape_fusion::ShapeType;
        QTest::addColumn<int>("outer");
        QTest::addColumn<int>("inner");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("inside");
        const int circle = int(ShapeType::circle), square = int(ShapeType::square);
        // Width 100: outer reach 40, inner reach 20.
        QTest::newRow("circle outer edge") << circle << circle << 40.0 << 0.0 << true;
        QTest::newRow("past the circle") << circle << circle << 40.01 << 0.0 << false;
        QTest::newRow("circle hole edge") << circle << circle << 20.0 << 0.0 << false;
        QTest::newRow("just out of the hole") << circle << circle << 20.01 << 0.0 << true;
        QTest::newRow("circle leaves the corner") << circle << square << 35.0 << 35.0 << false;
        QTest::newRow("square corner") << square << circle << 40.0 << -40.0 << true;
        QTest::newRow("past the square") << square << circle << 40.0 << 40.01 << false;
        QTest::newRow("square hole corner") << square << square << 20.0 << 20.0 << false;
        QTest::newRow("circle hole misses the square's corner") << square << circle << 18.0 << 18.0 << true;
    }
    void ringEdges()
    {
        QFETCH(int, outer);
        QFETCH(int, inner);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(bool, inside);
        QCOMPARE(shape_fusion::ShapePattern::isInsideRing(shape_fusion::ShapeType(outer),
                                                          shape_fusion::ShapeType(inner), x, y, 100),
                 inside);
    }

    void maskCells()
    {
        // 4 × 2: only the top-left and bottom-right cells are set.
        QImage picture(4, 2, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        picture.setPixel(0, 0, 0x01000000); // barely visible still counts
        picture.setPixel(3, 1, 0xFF123456);
        const random_dot::ShapeMask mask(picture);
        QVERIFY(mask.isUsable());
        // Stretched over a 100 × 100 region: a cell is 25 wide and 50 high.
        QCOMPARE(mask.cellAt(-50, -50, 100, 100), std::optional(true));
        QCOMPARE(mask.cellAt(-25, -50, 100, 100), std::optional(false));
        QCOMPARE(mask.cellAt(49.9, 49.9, 100, 100), std::optional(true));
        QCOMPARE(mask.cellAt(50, 0, 100, 100), std::nullopt); // the region's far edge is outside
        QCOMPARE(mask.cellAt(-50.1, 0, 100, 100), std::nullopt);
        QVERIFY(!random_dot::ShapeMask(QImage()).isUsable());
        QCOMPARE(random_dot::ShapeMask().cell(0, 0), std::nullopt);
    }

    void maskPatternFollowsItsMask()
    {
        using shape_merge::ShapePattern;
        using shape_merge::ShapeType;
        QImage picture(2, 2, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        picture.setPixel(1, 1, 0xFF000000); // the bottom-right quarter of the region
        ShapePattern::setMaskForTesting(ShapeType::circle, random_dot::ShapeMask(picture));
        ShapePattern::setMaskForTesting(ShapeType::triangle, std::nullopt);

        ShapePattern pattern(GlassesType::redBlue, ShapeType::circle, Vec2(0, 0), Vec2(400, 400), 4);
        QVERIFY(!pattern.shapeDots().empty());
        for (const QPointF& dot : pattern.shapeDots())
            QVERIFY(dot.x() >= 0 && dot.x() < 160 && dot.y() >= 0 && dot.y() < 160);
        bool outsideRegion = false;
        for (const QPointF& dot : pattern.backgroundDots()) {
            QVERIFY(!(dot.x() >= 0 && dot.x() < 160 && dot.y() >= 0 && dot.y() < 160));
            outsideRegion = outsideRegion || std::abs(dot.x()) > 160;
        }
        QVERIFY(outsideRegion);

        // A missing mask: no dots, two empty pictures.
        pattern.setShapeType(ShapeType::triangle);
        pattern.reset();
        QVERIFY(pattern.backgroundDots().empty() && pattern.shapeDots().empty());
        const QImage drawn = drawOnMagenta(pattern, 500, 500);
        QVERIFY(!pattern.leftImage().isNull());
        QCOMPARE(dotColour(pattern.leftImage()), QRgb(0));
        QCOMPARE(drawn.pixel(250, 250), kMagenta);
        ShapePattern::setMaskForTesting(ShapeType::circle, std::nullopt);
    }

    void eyeColours_data()
    {
        QTest::addColumn<int>("glasses");
        QTest::addColumn<int>("mode"); // -1: unset
        QTest::addColumn<QRgb>("left");
        QTest::addColumn<QRgb>("right");
        QTest::newRow("red-blue, convergence") << int(GlassesType::redBlue) << int(Mode::close) << kRed << kBlue;
        QTest::newRow("red-blue, divergence") << int(GlassesType::redBlue) << int(Mode::open) << kBlue << kRed;
        QTest::newRow("red-blue, mode unset") << int(GlassesType::redBlue) << -1 << kBlue << kRed;
        QTest::newRow("blue-red, convergence") << int(GlassesType::blueRed) << int(Mode::close) << kBlue << kRed;
        QTest::newRow("blue-red, divergence") << int(GlassesType::blueRed) << int(Mode::open) << kRed << kBlue;
        QTest::newRow("blue-red, mode unset") << int(GlassesType::blueRed) << -1 << kRed << kBlue;
    }
    void eyeColours()
    {
        QFETCH(int, glasses);
        QFETCH(int, mode);
        QFETCH(QRgb, left);
        QFETCH(QRgb, right);
        sharedSVBean()->mode = mode < 0 ? std::nullopt : std::optional<Mode>(Mode::Value(mode));
        EPattern pattern(Direction::up, GlassesType::Value(glasses), Vec2(0, 0), Vec2(200, 200), 4);
        pattern.ensureRecording();
        QCOMPARE(pattern.leftImage().size(), QSize(200, 200));
        QCOMPARE(dotColour(pattern.leftImage()), left);
        QCOMPARE(dotColour(pattern.rightImage()), right);
    }

    void separationZeroOverMagenta()
    {
        SparsePattern pattern;
        QVERIFY(!pattern.backgroundDots().empty());
        const QImage drawn = drawOnMagenta(pattern, 400, 400);
        const double cx = 200, cy = 200;
        for (const QPointF& dot : pattern.backgroundDots())
            QCOMPARE(at(drawn, dot.x() + cx, dot.y() + cy), kBlack);

        // The shape's copies lie 10 px apart: where the other eye's picture has
        // no dot near a copy, that copy shows in its own colour alone.
        const double clear = 2 * random_dot::dotRadius(768) + 1;
        int lonelyLeft = 0, lonelyRight = 0;
        for (const QPointF& dot : pattern.shapeDots()) {
            const QPointF leftCopy(dot.x() - 5, dot.y());
            const QPointF rightCopy(dot.x() + 5, dot.y());
            if (leftCopy.x() > -150 + 1 && nearest(leftCopy, pattern.backgroundDots(), 0) > clear &&
                nearest(leftCopy, pattern.shapeDots(), 5) > clear) {
                QCOMPARE(at(drawn, leftCopy.x() + cx, leftCopy.y() + cy), kRed);
                ++lonelyLeft;
            }
            // A copy moved past the picture's edge is cut off with it.
            if (rightCopy.x() < 150 - 1 && nearest(rightCopy, pattern.backgroundDots(), 0) > clear &&
                nearest(rightCopy, pattern.shapeDots(), -5) > clear) {
                QCOMPARE(at(drawn, rightCopy.x() + cx, rightCopy.y() + cy), kBlue);
                ++lonelyRight;
            }
        }
        QVERIFY(lonelyLeft > 5 && lonelyRight > 5);
        QCOMPARE(drawn.pixel(2, 2), kMagenta);
    }

    void separationMovesThePicturesApart()
    {
        EPattern pattern(Direction::down, GlassesType::redBlue, Vec2(0, 0), Vec2(300, 300), 0);
        pattern.setSeparation(40);
        const QImage drawn = drawOnMagenta(pattern, 400, 400);
        for (const QPointF& dot : pattern.backgroundDots()) {
            const QRgb l = at(drawn, dot.x() + 200 - 20, dot.y() + 200), r = at(drawn, dot.x() + 200 + 20, dot.y() + 200);
            QVERIFY2(redOrBlack(l) && blueOrBlack(r), qPrintable(QStringLiteral("%1 %2 %3 %4").arg(dot.x()).arg(dot.y()).arg(l, 0, 16).arg(r, 0, 16)));
        }
    }

    // Over a game's magenta the two pictures are blitted as one, made once; it
    // must look as the two multiplied in turn do, at whole and fractional
    // positions and separations.
    void oneBlitOverMagentaLooksLikeTwoMultiplies_data()
    {
        QTest::addColumn<double>("shift");
        QTest::addColumn<double>("separation");
        QTest::newRow("whole") << 0.0 << 10.0;
        QTest::newRow("fractional") << 0.3 << 7.4;
        QTest::newRow("half pixels") << 0.5 << 3.5;
        QTest::newRow("crossed") << 0.7 << -12.6;
    }

    void oneBlitOverMagentaLooksLikeTwoMultiplies()
    {
        QFETCH(double, shift);
        QFETCH(double, separation);
        class MagentaGame : public pyrix::PyrixGame {
        public:
            QColor backgroundColor() const override { return QColor::fromRgba(kMagenta); }
        } game;
        EPattern pattern(Direction::right, GlassesType::redBlue, Vec2(0, 0), Vec2(200, 200), separation);
        pattern.ensureRecording();
        const auto draw = [&] {
            QImage canvas(300, 300, QImage::Format_ARGB32_Premultiplied);
            canvas.fill(kMagenta);
            QPainter painter(&canvas);
            painter.translate(150 + shift, 150);
            pattern.render(painter);
            return canvas;
        };
        const QImage multiplied = draw();
        pattern.setParent(&game);
        const QImage blitted = draw();
        draw();
        pattern.setParent(nullptr);
        QCOMPARE(pattern.recordingCount(), 1);
        int worst = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x) {
                const QRgb a = multiplied.pixel(x, y), b = blitted.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
    }

    void framesOnlyBlit()
    {
        EPattern pattern(Direction::up, GlassesType::redBlue, Vec2(0, 0), Vec2(200, 200), 4);
        drawOnMagenta(pattern, 300, 300);
        drawOnMagenta(pattern, 300, 300);
        QCOMPARE(pattern.recordingCount(), 1);
        pattern.setSeparation(14); // moves the pictures only
        pattern.setDirection(Direction::up); // the same value marks nothing
        QVERIFY(!pattern.needsRedraw());
        drawOnMagenta(pattern, 300, 300);
        QCOMPARE(pattern.recordingCount(), 1);

        pattern.reset(); // new dots
        drawOnMagenta(pattern, 300, 300);
        QCOMPARE(pattern.recordingCount(), 2);
        sharedSVBean()->mode = Mode::open; // the colours swap
        drawOnMagenta(pattern, 300, 300);
        QCOMPARE(pattern.recordingCount(), 3);
        QCOMPARE(dotColour(pattern.leftImage()), kBlue);
        setScreenHeight(1536); // a larger radius
        drawOnMagenta(pattern, 300, 300);
        QCOMPARE(pattern.recordingCount(), 4);
        pattern.setSize(Vec2(220, 220));
        drawOnMagenta(pattern, 300, 300);
        QCOMPARE(pattern.recordingCount(), 5);
        QCOMPARE(pattern.leftImage().size(), QSize(220, 220));
        pattern.setDirection(Direction::left);
        QVERIFY(pattern.needsRedraw());

        pattern.onRemove();
        QVERIFY(pattern.leftImage().isNull() && pattern.rightImage().isNull());
    }

    // A frame over the game's magenta only blits: it allocates nothing, and
    // records nothing while nothing changed.
    void aFrameAllocatesNothing()
    {
        setScreenHeight(720);
        MagentaGame game;
        EPattern pattern(Direction::up, GlassesType::redBlue, Vec2(640, 360), Vec2(432, 432), 4);
        pattern.setParent(&game);
        QImage canvas(1280, 720, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(kMagenta);
        QPainter painter(&canvas);
        painter.translate(640, 360);
        pattern.ensureRecording();
        pattern.render(painter);
        const int recordings = pattern.recordingCount();
        const size_t before = allocation_counter::count();
        for (int i = 0; i < 20; ++i)
            pattern.render(painter);
        QCOMPARE(allocation_counter::count() - before, size_t(0));
        QCOMPARE(pattern.recordingCount(), recordings);
        painter.end();
        pattern.setParent(nullptr);
    }

    // Pictures made on a worker are, to the bit, those made in the frame from
    // the same seed, also when the worker draws over pictures shown before
    // (the third generation gets the first one's).
    void recordedAwayEqualsRecordedInPlace_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("E") << "E";
        QTest::newRow("ring") << "ring";
        QTest::newRow("rhombus, blinking") << "flash";
        QTest::newRow("mask") << "mask";
    }
    void recordedAwayEqualsRecordedInPlace()
    {
        QFETCH(QString, kind);
        const auto away = patternOfKind(kind);
        const auto inPlace = patternOfKind(kind);
        inPlace->setRecordingPlace(random_dot::RecordingPlace::inPlace);
        away->setSeedSource(seeds());
        inPlace->setSeedSource(seeds(20240 + 2));
        // What the constructors asked for is done before the threads are looked at.
        QThreadPool::globalInstance()->waitForDone();
        QList<QThread*> threads;
        {
            const kittest::JobThreads jobs;
            for (int generation = 0; generation < 3; ++generation) {
                away->reset();
                // Finished on the worker before anyone asks for it.
                QThreadPool::globalInstance()->waitForDone();
                away->ensureRecording();
            }
            threads = jobs.threads();
        }
        inPlace->reset();
        inPlace->ensureRecording();
        QCOMPARE(threads.size(), 3);
        QVERIFY(!threads.contains(QThread::currentThread()));
        QVERIFY(!away->shapeDots().empty());
        QCOMPARE(away->backgroundDots(), inPlace->backgroundDots());
        QCOMPARE(away->shapeDots(), inPlace->shapeDots());
        QCOMPARE(away->leftImage(), inPlace->leftImage());
        QCOMPARE(away->rightImage(), inPlace->rightImage());
        // The picture blitted over the game's magenta, made with the rest.
        MagentaGame game;
        away->setParent(&game);
        inPlace->setParent(&game);
        QCOMPARE(frameOnMagenta(*away, 300, 300), frameOnMagenta(*inPlace, 300, 300));
        away->setParent(nullptr);
        inPlace->setParent(nullptr);
        shape_merge::ShapePattern::setMaskForTesting(shape_merge::ShapeType::circle, std::nullopt);
    }

    // New dots asked for between two frames: a frame within a frame's time of
    // the request goes on with the pictures before while the worker is not
    // done; the frame after that shows the new ones, waiting for them.
    void newPicturesByTheNextFrame()
    {
        qint64 now = 1000;
        MagentaGame game;
        EPattern pattern(Direction::up, GlassesType::redBlue, Vec2(150, 150), Vec2(200, 200), 4);
        EPattern inPlace(Direction::up, GlassesType::redBlue, Vec2(150, 150), Vec2(200, 200), 4);
        pattern.setParent(&game);
        inPlace.setParent(&game);
        pattern.setSeedSource(seeds());
        inPlace.setSeedSource(seeds());
        inPlace.setRecordingPlace(random_dot::RecordingPlace::inPlace);
        pattern.setRecordingClock([&now] { return now; });
        const auto frame = [](EPattern& shown) {
            QImage canvas(300, 300, QImage::Format_ARGB32_Premultiplied);
            canvas.fill(kMagenta);
            QPainter painter(&canvas);
            painter.translate(150, 150);
            shown.render(painter);
            return canvas;
        };
        pattern.ensureRecording();
        const QImage before = frame(pattern);
        const int recordings = pattern.recordingCount();
        {
            kittest::RecordingGate gate;
            pattern.setDirection(Direction::left);
            pattern.reset();
            QVERIFY(gate.waitForHeld());
            now += 15;
            QCOMPARE(frame(pattern), before);
            QVERIFY(pattern.needsRedraw());
            gate.open();
            now += 2;
            inPlace.setDirection(Direction::left);
            inPlace.reset();
            QCOMPARE(frame(pattern), frame(inPlace));
            QCOMPARE(pattern.recordingCount(), recordings + 1);
            QVERIFY(!pattern.needsRedraw());
        }
        pattern.setParent(nullptr);
        inPlace.setParent(nullptr);
    }
};

QTEST_GUILESS_MAIN(TestRandomDotPattern)
#include "test_random_dot_pattern.moc"
