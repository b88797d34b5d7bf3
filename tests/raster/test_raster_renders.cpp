// The five raster renders drawn into real images and probed pixel by pixel
// against what the patterns' definitions say the screen shows.

#include "games/raster/sub/chess_render.h"
#include "games/raster/sub/circle_render.h"
#include "games/raster/sub/concentric_circle_render.h"
#include "games/raster/sub/full_render.h"
#include "games/raster/sub/sin_render.h"
#include "raster/raster_canvas.h"
#include "raster/raster_model.h"

#include <QtTest>

using namespace rastertest;
using raster::RasterDirection;
namespace c = raster::colors;

// Registers Lists with the meta-type system so it can be a QTest data column and be read back by
// QFETCH.
Q_DECLARE_METATYPE(rastertest::Lists)

namespace {

// Picks the render by kind name; only the bars take every list, while the others take the first
// list, and the polar board takes no direction. Any kind not matched, "full" included, becomes a
// FullRender.
std::unique_ptr<raster::RasterRender> makeRender(const Model& model)
{
    const auto direction = RasterDirection(model.direction);
    if (model.kind == QLatin1String("sin"))
        return std::make_unique<raster::SinRender>(model.lists, direction);
    if (model.kind == QLatin1String("chess"))
        return std::make_unique<raster::ChessRender>(model.lists.front(), direction);
    if (model.kind == QLatin1String("circle"))
        return std::make_unique<raster::CircleRender>(model.lists.front(), direction);
    if (model.kind == QLatin1String("polar"))
        return std::make_unique<raster::ConcentricCircleRender>(model.lists.front());
    return std::make_unique<raster::FullRender>(model.lists.front());
}

// Zero-padded to eight hex digits, so a shown and an expected ARGB value line up digit for digit
// in failure messages.
QString hex(QRgb color) { return QStringLiteral("%1").arg(color, 8, 16, QLatin1Char('0')); }

// Probes spread over the whole canvas, off the pixel grid's symmetry lines.
std::vector<QPoint> probes(QSize size)
{
    // 47 × 29 = 1363 probes. On 1280×720 the last column is 46 × 1280 / 47 = 1252 (integer
    // division) + 7 = 1259 and the last row is 28 × 720 / 29 = 695 + 5 = 700, both inside the
    // canvas; the prime counts and small offsets keep probes off the centre lines.
    std::vector<QPoint> points;
    for (int gy = 0; gy < 29; ++gy)
        for (int gx = 0; gx < 47; ++gx)
            points.emplace_back((gx * size.width()) / 47 + 7, (gy * size.height()) / 29 + 5);
    return points;
}

// The two canvas sizes the rows use: 1280×720 and a slightly wider, taller 1366×768.
const QSize hd(1280, 720);
const QSize wide(1366, 768);

} // namespace

class TestRasterRenders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawsWhatThePatternShows_data()
    {
        QTest::addColumn<QString>("kind");
        // The direction travels as an int through the data table and is turned back into a
        // RasterDirection inside makeRender.
        QTest::addColumn<int>("direction");
        QTest::addColumn<Lists>("lists");
        QTest::addColumn<QSize>("size");
        // Time in milliseconds; the test passes t / 1000 to update, which takes seconds.
        QTest::addColumn<double>("t");
        using D = RasterDirection;
        // Adds one data row; all rows share the column order declared above.
        auto row = [](const char* name, const char* kind, D direction, Lists lists, QSize size, double t) {
            QTest::newRow(name) << QString::fromLatin1(kind) << int(direction) << lists << size << t;
        };
        const Lists bw{{c::black, c::white}}, ry{{c::red, c::yellow}}, rb{{c::red, c::black}};
        const Lists twoLists{{c::black, c::white}, {c::red, c::green}};
        // Drifting bars: one period (two bars) a second, back at each second.
        row("bars left 0", "sin", D::left, bw, hd, 0);
        row("bars left 250", "sin", D::left, bw, hd, 250);
        row("bars left 999", "sin", D::left, bw, hd, 999);
        // 0 ms and 1000 ms fall at the same phase of the one-second period, so the two rows expect
        // the same picture.
        row("bars left 1000", "sin", D::left, bw, hd, 1000);
        row("bars right 300", "sin", D::right, rb, hd, 300);
        row("bars top 300", "sin", D::top, ry, hd, 300);
        row("bars bottom 300", "sin", D::bottom, bw, hd, 300);
        row("bars right 1366", "sin", D::right, bw, wide, 700);
        row("bars top 1366", "sin", D::top, bw, wide, 1700);
        row("bars three colours", "sin", D::left, Lists{{c::red, c::green, c::blue}}, hd, 420);
        // Turning bars: one turn in 10 s, clockwise for rotationRight.
        row("bars turn right 2500", "sin", D::rotationRight, bw, hd, 2500);
        row("bars turn right 1250", "sin", D::rotationRight, ry, hd, 1250);
        row("bars turn left 1250", "sin", D::rotationLeft, ry, hd, 1250);
        // 9999 ms and 10000 ms lie on either side of the end of the 10-s turn.
        row("bars turn right 9999", "sin", D::rotationRight, bw, wide, 9999);
        row("bars turn right 10000", "sin", D::rotationRight, bw, wide, 10000);
        // Flashing bars: a bar's step every 500 ms, with two lists a list each step.
        row("bars flashH 0", "sin", D::flashH, bw, hd, 0);
        row("bars flashH 499", "sin", D::flashH, bw, hd, 499);
        row("bars flashH 500", "sin", D::flashH, bw, hd, 500);
        row("bars flashH 1999", "sin", D::flashH, bw, hd, 1999);
        row("bars flashV 500", "sin", D::flashV, rb, hd, 500);
        // With two lists, successive 500-ms steps switch between the lists as well as stepping the
        // bars, so these rows run 0 to 2000 ms in 500-ms steps.
        row("two lists 0", "sin", D::flashV, twoLists, hd, 0);
        row("two lists 500", "sin", D::flashV, twoLists, hd, 500);
        row("two lists 1000", "sin", D::flashV, twoLists, wide, 1000);
        row("two lists 1500", "sin", D::flashH, twoLists, wide, 1500);
        row("two lists 2000", "sin", D::flashH, twoLists, wide, 2000);
        // Boards: two cells a second, back every 2 s.
        row("board left 0", "chess", D::left, bw, hd, 0);
        row("board left 1500", "chess", D::left, bw, hd, 1500);
        row("board left 1999", "chess", D::left, bw, hd, 1999);
        row("board left 2000", "chess", D::left, bw, hd, 2000);
        row("board right 700", "chess", D::right, Lists{{c::black, c::red}}, hd, 700);
        row("board top 700", "chess", D::top, Lists{{c::black, c::red}}, wide, 700);
        row("board bottom 700", "chess", D::bottom, Lists{{c::black, c::red}}, wide, 700);
        // The board rows also cover the flash and turn directions, at times away from step
        // boundaries such as 600 and 1250 ms.
        row("board flashV 600", "chess", D::flashV, ry, hd, 600);
        row("board flashH 600", "chess", D::flashH, ry, hd, 600);
        row("board flashV 1500", "chess", D::flashV, bw, wide, 1500);
        row("board turn right 1250", "chess", D::rotationRight, bw, hd, 1250);
        row("board turn left 600", "chess", D::rotationLeft, bw, hd, 600);
        // Rings: outward 40 px a second, inward for rotationLeft.
        row("rings out 0", "circle", D::rotationRight, Lists{{c::black, c::red}}, hd, 0);
        row("rings out 500", "circle", D::rotationRight, Lists{{c::black, c::red}}, hd, 500);
        row("rings out 1999", "circle", D::rotationRight, bw, wide, 1999);
        // A direction other than rotationLeft is expected to move rings outward, so left behaves
        // here like rotationRight.
        row("rings left moves out", "circle", D::left, bw, hd, 300);
        row("rings in 500", "circle", D::rotationLeft, bw, hd, 500);
        row("rings in 1500", "circle", D::rotationLeft, Lists{{c::red, c::green}}, wide, 1500);
        row("rings three colours", "circle", D::rotationRight, Lists{{c::red, c::green, c::blue}}, hd, 800);
        // The polar board: 0°, 9°, 18°, 27°, 500 ms each.
        row("polar 0", "polar", D::flashH, bw, hd, 0);
        row("polar 500", "polar", D::flashH, bw, hd, 500);
        row("polar 1000", "polar", D::flashH, ry, hd, 1000);
        row("polar 1500", "polar", D::flashH, ry, wide, 1500);
        row("polar 2000", "polar", D::flashH, bw, wide, 2000);
        // Edge cases for the polar board: a single colour, three colours, and a 1024×768 window
        // whose shape differs from the others.
        row("polar one colour", "polar", D::flashH, Lists{{c::red}}, hd, 0);
        row("polar three colours", "polar", D::flashH, Lists{{c::red, c::green, c::blue}}, hd, 700);
        row("polar tall window", "polar", D::flashH, bw, QSize(1024, 768), 600);
        // The full field.
        row("full 0", "full", D::flashH, bw, hd, 0);
        row("full 499", "full", D::flashH, bw, hd, 499);
        row("full 500", "full", D::flashH, bw, hd, 500);
        row("full 1999", "full", D::flashH, ry, wide, 1999);
        // 18000 ms checks that the full field's colour still follows its own clock long after its
        // first step.
        row("full 18000", "full", D::flashH, bw, wide, 18000);
    }

    void drawsWhatThePatternShows()
    {
        QFETCH(QString, kind);
        QFETCH(int, direction);
        QFETCH(Lists, lists);
        QFETCH(QSize, size);
        QFETCH(double, t);
        const Model model{kind, direction, lists, size, t};
        // The render is sized once to the canvas size and advanced once to t, then compared with
        // the model's prediction at each probe.
        std::unique_ptr<raster::RasterRender> render = makeRender(model);
        Canvas canvas(size);
        render->onGameResize(pyrix::Vec2(size.width(), size.height()));
        render->update(t / 1000);
        // Only the polar board prepares its pictures asynchronously; drawing before they are ready
        // would not show the pattern.
        if (auto* polar = dynamic_cast<raster::ConcentricCircleRender*>(render.get()))
            QVERIFY(waitForPictures(*polar));
        const QImage& frame = canvas.draw(*render);
        int checked = 0;
        for (const QPoint& point : probes(size)) {
            // The half-pixel offset asks the model about the centre of the probed pixel rather
            // than its corner.
            const Expected expected = model.at(QPointF(point) + QPointF(0.5, 0.5));
            // Probes the model marks as near an edge are skipped, because their colour there is
            // not a reliable check.
            if (expected.nearEdge)
                continue;
            ++checked;
            const QRgb shown = frame.pixel(point);
            // A model colour of none means the render should leave that pixel unpainted, so it
            // must still hold kUntouched.
            const QRgb wanted = expected.color.value_or(kUntouched);
            if (shown != wanted)
                QFAIL(qPrintable(QStringLiteral("at (%1, %2): %3, expected %4")
                                     .arg(point.x())
                                     .arg(point.y())
                                     .arg(hex(shown), hex(wanted))));
        }
        // Most probes lie clear of an edge.
        QVERIFY2(checked > int(probes(size).size()) / 2, qPrintable(QString::number(checked)));
    }

    // During the 100-ms resize chain a render still has the old size while the
    // canvas has the new one: the pattern keeps its extent, centred on the canvas.
    // (The polar board's pictures are as large as the window they were made for.)
    void aRenderWhoseSizeLagsTheCanvas_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("t");
        using D = RasterDirection;
        QTest::newRow("bars") << QStringLiteral("sin") << int(D::right) << 300.0;
        QTest::newRow("board") << QStringLiteral("chess") << int(D::top) << 900.0;
        QTest::newRow("rings out") << QStringLiteral("circle") << int(D::rotationRight) << 800.0;
        QTest::newRow("rings in") << QStringLiteral("circle") << int(D::rotationLeft) << 700.0;
    }

    // The render is sized 640×360 but drawn on a 1280×720 canvas. Centred, that old extent would
    // span x 320–960 and y 180–540, so probes outside it must stay untouched.
    void aRenderWhoseSizeLagsTheCanvas()
    {
        QFETCH(QString, kind);
        QFETCH(int, direction);
        QFETCH(double, t);
        const QSize old(640, 360);
        // The sixth model field is the canvas size, which differs from the render's size only in
        // this test.
        const Model model{kind, direction, Lists{{c::black, c::white}}, old, t, hd};
        std::unique_ptr<raster::RasterRender> render = makeRender(model);
        Canvas canvas(hd);
        render->onGameResize(pyrix::Vec2(old.width(), old.height()));
        render->update(t / 1000);
        const QImage& frame = canvas.draw(*render);
        int untouched = 0;
        for (const QPoint& point : probes(hd)) {
            const Expected expected = model.at(QPointF(point) + QPointF(0.5, 0.5));
            if (expected.nearEdge)
                continue;
            untouched += !expected.color;
            // Comparing hex strings rather than raw values makes QCOMPARE print readable colours
            // on failure.
            QCOMPARE(hex(frame.pixel(point)), hex(expected.color.value_or(kUntouched)));
        }
        QVERIFY(untouched > 0); // the old extent ends inside the canvas
    }

    void drawsNothingBeforeASize_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"sin", "chess", "circle", "polar", "full"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

    // Every kind is advanced to 0.7 s without ever receiving a size, and the whole image, not just
    // the probes, must equal an untouched fill.
    void drawsNothingBeforeASize()
    {
        QFETCH(QString, kind);
        const Model model{kind, int(RasterDirection::left), Lists{{c::black, c::white}}, hd, 0};
        std::unique_ptr<raster::RasterRender> render = makeRender(model);
        Canvas canvas(hd);
        render->update(0.7);
        QImage expected(canvas.image.size(), canvas.image.format());
        expected.fill(kUntouched);
        QCOMPARE(canvas.draw(*render), expected);
    }

    // A full field with a size but no update draws nothing; update(0) shows the first colour of
    // its list.
    void aFullFieldDrawsNothingBeforeItsFirstUpdate()
    {
        raster::FullRender render({c::black, c::white});
        Canvas canvas(hd);
        render.onGameResize(pyrix::Vec2(1280, 720));
        QCOMPARE(canvas.draw(render).pixel(640, 360), kUntouched);
        render.update(0);
        QCOMPARE(canvas.draw(render).pixel(640, 360), c::black);
    }

    // At twice the pixel density the pictures are made at device resolution:
    // the same pattern, every device pixel sharp.
    void drawsAtTheDevicePixelRatio_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("direction");
        QTest::newRow("bars top") << QStringLiteral("sin") << int(RasterDirection::top);
        QTest::newRow("bars flashV") << QStringLiteral("sin") << int(RasterDirection::flashV);
        QTest::newRow("board right") << QStringLiteral("chess") << int(RasterDirection::right);
        QTest::newRow("polar") << QStringLiteral("polar") << int(RasterDirection::flashH);
    }

    // The canvas has device pixel ratio 2. Device pixel (2x, 2y) covers logical x to x + 0.5, so
    // the model is asked at x + 0.25, the centre of that device pixel.
    void drawsAtTheDevicePixelRatio()
    {
        QFETCH(QString, kind);
        QFETCH(int, direction);
        const Model model{kind, direction, Lists{{c::black, c::white}}, hd, 1300};
        std::unique_ptr<raster::RasterRender> render = makeRender(model);
        Canvas canvas(hd, 2);
        render->onGameResize(pyrix::Vec2(1280, 720));
        render->update(1.3);
        auto* polar = dynamic_cast<raster::ConcentricCircleRender*>(render.get());
        if (polar)
            QVERIFY(waitForPictures(*polar));
        // This first draw happens at the painter's ratio of 2, which makes the polar board prepare
        // new pictures; the second wait covers that work.
        canvas.draw(*render);
        if (polar) // the first pictures were made at the screen's ratio, these at the painter's
            QVERIFY(waitForPictures(*polar));
        const QImage& frame = canvas.draw(*render);
        for (const QPoint& point : probes(hd)) {
            const Expected expected = model.at(QPointF(point) + QPointF(0.25, 0.25));
            if (expected.nearEdge)
                continue;
            // Each logical probe is checked at its top-left device pixel, point × 2, so a pattern
            // blurred across device pixels would fail.
            QCOMPARE(hex(frame.pixel(point * 2)), hex(expected.color.value_or(kUntouched)));
        }
    }
};

QTEST_MAIN(TestRasterRenders)
#include "test_raster_renders.moc"
