// The stereopsis pictures: the hidden shapes' edges, real frames at 1280 × 720
// in which each eye's copy lies where it must, by the offset its game gives for
// the background and for the figure, and on its own side, and that a picture
// made on a worker is the one the frame would have made.

#include "common/utils/screen_height.h"
#include "games/binocular_vision/stereoscopic_view/components/hidden_shape.h"
#include "games/binocular_vision/stereoscopic_view/depth_sort/depth_sort_game.h"
#include "games/binocular_vision/stereoscopic_view/dynamic_dot/dynamic_dot_game.h"
#include "games/binocular_vision/stereoscopic_view/e_direction_random_dot/e_direction_random_dot_game.h"
#include "games/binocular_vision/stereoscopic_view/random_dot/random_dot_game.h"
#include "games/kit/dot_scale.h"
#include "games/kit/setting_dialog/sv_setting_dialog.h"
#include "stereo_fixture.h"
#include "support/recording_gate.h"

#include <QThread>
#include <QThreadPool>
#include <QtTest>
#include <cmath>
#include <memory>

using namespace stereotest;
using pyrix::Vec2;
using stereoscopic_view::HiddenShape;
using stereoscopic_view::StereoDotPattern;

Q_DECLARE_METATYPE(HiddenShape)
Q_DECLARE_METATYPE(e_direction_random_dot::Direction)

namespace {

// The frame that shows what changed since the frame before (fusion_fixture.h).
QImage frameOf(QWidget* view)
{
    return fusiontest::frameShowingChanges(view).convertToFormat(QImage::Format_ARGB32);
}

// Every dot of one kind, moved by its copy's shift, shows that copy's colour
// (alone or under the other's: black) in the frame. Dots cut off by the
// pattern's edge are not looked at.
struct CopyCheck {
    int looked = 0;
    QStringList misses;
};

CopyCheck checkCopy(const QImage& frame, const StereoDotPattern& pattern, const std::vector<QPointF>& dots,
                    double shift, bool (*colour)(QRgb))
{
    CopyCheck check;
    const double cx = pattern.position().x();
    const double cy = pattern.position().y();
    const double half = pattern.size().x() / 2 - 1;
    for (const QPointF& dot : dots) {
        const double x = dot.x() + shift;
        if (std::abs(x) > half || std::abs(dot.y()) > half)
            continue;
        ++check.looked;
        const QRgb pixel = frame.pixel(int(std::floor(cx + x)), int(std::floor(cy + dot.y())));
        if (!colour(pixel) && check.misses.size() < 5)
            check.misses << QStringLiteral("(%1, %2) #%3").arg(dot.x()).arg(dot.y()).arg(pixel, 8, 16);
    }
    return check;
}

// Checks both copies of both kinds of dots; `leftIsBlue` tells which copy is blue.
void verifyCopies(const QImage& frame, const StereoDotPattern& pattern, double backgroundShift, double shapeShift,
                  bool leftIsBlue)
{
    auto left = leftIsBlue ? blueOrBlack : redOrBlack;
    auto right = leftIsBlue ? redOrBlack : blueOrBlack;
    const struct {
        const std::vector<QPointF>& dots;
        double shift;
        bool (*colour)(QRgb);
        const char* what;
    } copies[] = {{pattern.backgroundDots(), -backgroundShift, left, "left background"},
                  {pattern.backgroundDots(), +backgroundShift, right, "right background"},
                  {pattern.shapeDots(), -shapeShift, left, "left figure"},
                  {pattern.shapeDots(), +shapeShift, right, "right figure"}};
    for (const auto& copy : copies) {
        const CopyCheck check = checkCopy(frame, pattern, copy.dots, copy.shift, copy.colour);
        QVERIFY2(check.looked > 20, copy.what);
        QVERIFY2(check.misses.isEmpty(), qPrintable(QString::fromLatin1(copy.what) + ": " + check.misses.join(", ")));
    }
    // The other copy's colour is not at the first copy's places: a copy shifted
    // the other way would leave magenta or the wrong colour there.
    const CopyCheck swapped = checkCopy(frame, pattern, pattern.backgroundDots(), -backgroundShift, right);
    QVERIFY(swapped.misses.size() == 5);
}

// Seeds one after another from `first`: the same for every pattern made with the same first.
random_dot::PatternDots::SeedSource seeds(quint32 first = 8128)
{
    return [next = first]() mutable { return next++; };
}

// A stereogram of each game, in one of the looks it takes; `renew` gives it new dots.
struct Stereogram {
    std::unique_ptr<StereoDotPattern> pattern;
    std::function<void()> renew;
};

Stereogram stereogramOf(const QString& kind)
{
    if (kind == QLatin1String("static")) {
        auto pattern = std::make_unique<stereo_random_dot::DotPattern>(Vec2(0, 0), Vec2(300, 300), 7);
        auto* shown = pattern.get();
        return {std::move(pattern), [shown] { shown->setShape(HiddenShape::triangle); }};
    }
    if (kind == QLatin1String("matching, chosen")) {
        auto pattern = std::make_unique<dynamic_dot::DotPattern>(Vec2(0, 0), 288, [] { return true; }, 7);
        auto* shown = pattern.get();
        return {std::move(pattern), [shown] {
                    shown->shapeType = HiddenShape::square;
                    shown->isSelected = true;
                    shown->generateAllDots();
                }};
    }
    auto pattern = std::make_unique<e_direction_random_dot::EPattern>(e_direction_random_dot::Direction::left,
                                                                      GlassesType::blueRed, Vec2(0, 0), 320, 7);
    auto* shown = pattern.get();
    if (kind == QLatin1String("E answered"))
        return {std::move(pattern), [shown] {
                    shown->reset();
                    shown->showCorrect();
                }};
    return {std::move(pattern), [shown] { shown->reset(); }};
}

} // namespace

class TestStereoPictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        setScreenHeight(720);
        SVSettingDialog::bean()->mode.reset();
    }

    void pointsAtTheEdges_data()
    {
        QTest::addColumn<QString>("figure");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("inside");
        // Shapes in a central square of side 100, the E of size 100 (strokes 20).
        QTest::newRow("circle rim") << "circle" << 30.0 << 40.0 << true;
        QTest::newRow("circle just out") << "circle" << 30.0 << 40.01 << false;
        QTest::newRow("circle centre") << "circle" << 0.0 << 0.0 << true;
        QTest::newRow("square corner") << "square" << 50.0 << -50.0 << true;
        QTest::newRow("square just out") << "square" << 50.01 << 0.0 << false;
        QTest::newRow("triangle apex") << "triangle" << 0.0 << -50.0 << true;
        QTest::newRow("triangle beside apex") << "triangle" << 0.01 << -50.0 << false;
        QTest::newRow("triangle base corner") << "triangle" << -50.0 << 50.0 << true;
        QTest::newRow("triangle below base") << "triangle" << 0.0 << 50.01 << false;
        QTest::newRow("triangle side") << "triangle" << 25.0 << 0.0 << true;
        QTest::newRow("triangle outside side") << "triangle" << 25.01 << 0.0 << false;
        // Up: spine along the bottom, prongs pointing up.
        QTest::newRow("E up spine edge") << "up" << 25.0 << 30.0 << true;
        QTest::newRow("E up above spine") << "up" << 25.0 << 29.9 << false;
        QTest::newRow("E up prong tip") << "up" << -50.0 << -50.0 << true;
        QTest::newRow("E up gap") << "up" << -20.0 << -50.0 << false;
        QTest::newRow("E up middle prong edge") << "up" << 10.0 << -10.0 << true;
        QTest::newRow("E up top side open") << "up" << 0.0 << -50.01 << false;
        QTest::newRow("E down spine edge") << "down" << 25.0 << -30.0 << true;
        QTest::newRow("E down below spine") << "down" << 25.0 << -29.9 << false;
        QTest::newRow("E down prong tip") << "down" << 50.0 << 50.0 << true;
        QTest::newRow("E left spine edge") << "left" << 30.0 << 25.0 << true;
        QTest::newRow("E left beside spine") << "left" << 29.9 << 25.0 << false;
        QTest::newRow("E left prong tip") << "left" << -50.0 << 50.0 << true;
        QTest::newRow("E left gap") << "left" << -50.0 << 20.0 << false;
        QTest::newRow("E right spine edge") << "right" << -30.0 << 25.0 << true;
        QTest::newRow("E right beside spine") << "right" << -29.9 << 25.0 << false;
        QTest::newRow("E right prong tip") << "right" << 50.0 << -50.0 << true;
        QTest::newRow("E right past the letter") << "right" << 50.01 << -50.0 << false;
    }

    void pointsAtTheEdges()
    {
        QFETCH(QString, figure);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(bool, inside);
        using e_direction_random_dot::Direction;
        using e_direction_random_dot::EPattern;
        const std::map<QString, HiddenShape> shapes{
            {"circle", HiddenShape::circle}, {"square", HiddenShape::square}, {"triangle", HiddenShape::triangle}};
        const std::map<QString, Direction> directions{
            {"up", Direction::up}, {"down", Direction::down}, {"left", Direction::left}, {"right", Direction::right}};
        if (shapes.count(figure))
            QCOMPARE(stereoscopic_view::isInsideHiddenShape(shapes.at(figure), x, y, 100), inside);
        else
            QCOMPARE(EPattern::isInsideE(directions.at(figure), x, y, 100), inside);
    }

    void staticPatternCopies()
    {
        Hosted<Logged<stereo_random_dot::RandomDotGame>> hosted(kCanvas);
        QVERIFY(hosted.show());
        hosted.tick(1.0 / 60);
        const auto& pattern = *hosted.game->dotPattern();
        QCOMPARE(pattern.size().x(), 576.0);
        QCOMPARE(pattern.position().x(), 871.0);
        verifyCopies(frameOf(hosted.view), pattern, 15, 10, true);
    }

    void matchingPatternCopies()
    {
        Hosted<Logged<dynamic_dot::DynamicDotGame>> hosted(kCanvas);
        QVERIFY(hosted.show());
        hosted.tick(1.0 / 60);
        const QImage frame = frameOf(hosted.view);
        QCOMPARE(hosted.game->patterns().size(), size_t(4));
        for (const auto& pattern : hosted.game->patterns()) {
            QCOMPARE(pattern->size().x(), 288.0);
            verifyCopies(frame, *pattern, 10, 5, true);
        }
    }

    void eCopies_data()
    {
        QTest::addColumn<int>("glasses");
        QTest::addColumn<bool>("leftIsBlue");
        QTest::newRow("左红右蓝") << int(GlassesType::redBlue) << false;
        QTest::newRow("左蓝右红") << int(GlassesType::blueRed) << true;
    }

    void eCopies()
    {
        QFETCH(int, glasses);
        QFETCH(bool, leftIsBlue);
        Hosted<Logged<e_direction_random_dot::EDirectionRandomDotGame>> hosted(kCanvas);
        QVERIFY(hosted.show());
        hosted.tick(1.0 / 60);
        QCOMPARE(SVSettingDialog::bean()->mode, std::optional<Mode>(Mode::close));
        hosted.game->setGlassesType(GlassesType::Value(glasses));
        hosted.tick(1.0 / 60);
        const auto& pattern = *hosted.game->pattern();
        QCOMPARE(pattern.position().x(), 512.0);
        QCOMPARE(pattern.position().y(), 396.0);
        verifyCopies(frameOf(hosted.view), pattern, 2.5, 5,
                     leftIsBlue);
    }

    // A picture made on a worker is, to the bit, the one made in the frame
    // from the same seed, also when the worker draws over a picture shown
    // before (the third generation gets the first one's).
    void recordedAwayEqualsRecordedInPlace_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"static", "matching, chosen", "E", "E answered"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void recordedAwayEqualsRecordedInPlace()
    {
        QFETCH(QString, kind);
        const Stereogram away = stereogramOf(kind);
        const Stereogram inPlace = stereogramOf(kind);
        inPlace.pattern->setRecordingPlace(random_dot::RecordingPlace::inPlace);
        away.pattern->setSeedSource(seeds());
        inPlace.pattern->setSeedSource(seeds(8128 + 2));
        // What the constructors asked for is done before the threads are looked at.
        QThreadPool::globalInstance()->waitForDone();
        QList<QThread*> threads;
        {
            const kittest::JobThreads jobs;
            for (int generation = 0; generation < 3; ++generation) {
                away.renew();
                // Finished on the worker before anyone asks for it.
                QThreadPool::globalInstance()->waitForDone();
                away.pattern->ensureRecording();
            }
            threads = jobs.threads();
        }
        inPlace.renew();
        inPlace.pattern->ensureRecording();
        QVERIFY(!threads.isEmpty());
        QVERIFY(!threads.contains(QThread::currentThread()));
        QVERIFY(!away.pattern->shapeDots().empty());
        QCOMPARE(away.pattern->backgroundDots(), inPlace.pattern->backgroundDots());
        QCOMPARE(away.pattern->shapeDots(), inPlace.pattern->shapeDots());
        QVERIFY(!away.pattern->image().isNull());
        QCOMPARE(away.pattern->image(), inPlace.pattern->image());
    }

    void depthDiscs_data()
    {
        QTest::addColumn<int>("glasses");
        QTest::addColumn<int>("mode"); // -1 unset
        QTest::addColumn<QRgb>("leftColour");
        QTest::addColumn<QRgb>("rightColour");
        for (int mode : {-1, int(Mode::close), int(Mode::open)}) {
            const QString modeName = mode < 0 ? QStringLiteral("unset") : Mode(Mode::Value(mode)).label();
            QTest::addRow("左红右蓝, %s", qPrintable(modeName)) << int(GlassesType::redBlue) << mode << kRed << kBlue;
            QTest::addRow("左蓝右红, %s", qPrintable(modeName)) << int(GlassesType::blueRed) << mode << kBlue << kRed;
        }
    }

    // The copy at -separation/2 takes the left lens's colour whatever the
    // shared mode holds, so the 20-px disc, answered first, stands nearest.
    void depthDiscs()
    {
        QFETCH(int, glasses);
        QFETCH(int, mode);
        QFETCH(QRgb, leftColour);
        QFETCH(QRgb, rightColour);
        if (mode >= 0)
            SVSettingDialog::bean()->mode = Mode(Mode::Value(mode));
        Hosted<Logged<depth_sort::DepthSortGame>> hosted(kCanvas);
        QVERIFY(hosted.show());
        hosted.game->setGlassesType(GlassesType::Value(glasses));
        hosted.tick(1.0 / 60);
        const QImage frame = frameOf(hosted.view);
        QCOMPARE(hosted.game->shapes().size(), size_t(3));
        for (const auto& shape : hosted.game->shapes()) {
            QCOMPARE(shape->size().x(), 144.0);
            const int cx = int(shape->position().x());
            const int y = int(shape->position().y());
            // Along the centre row: the left lens's colour, then black where the discs overlap, then the other.
            int left = 0, black = 0, right = 0, firstLeft = -1, lastRight = -1;
            for (int x = cx - 72; x < cx + 72; ++x) {
                const QRgb pixel = frame.pixel(x, y);
                if (pixel == leftColour) {
                    ++left;
                    if (firstLeft < 0)
                        firstLeft = x;
                }
                if (pixel == rightColour) {
                    ++right;
                    lastRight = x;
                }
                black += pixel == kBlack;
            }
            const double separation = shape->separation;
            QVERIFY2(std::abs(left - separation) <= 1.5, qPrintable(QString::number(left)));
            QVERIFY2(std::abs(right - separation) <= 1.5, qPrintable(QString::number(right)));
            QVERIFY(std::abs(black - (2 * 43.2 - separation)) <= 2);
            QVERIFY(std::abs(firstLeft - (cx - separation / 2 - 43.2)) <= 1.5);
            QVERIFY(std::abs(lastRight + 1 - (cx + separation / 2 + 43.2)) <= 1.5); // the pixel ends one further
        }
        QCOMPARE(SVSettingDialog::bean()->mode.has_value(), mode >= 0);
    }
};

QTEST_MAIN(TestStereoPictures)
#include "test_stereo_pictures.moc"
