// The stereopsis games in a real game view with real taps and keys: what
// counts as an answer and when, what an answer changes on screen and what it
// leaves as it was, and the dots that renew only while a game runs.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/utils/screen_height.h"
#include "games/binocular_vision/stereoscopic_view/depth_sort/depth_sort_game.h"
#include "games/binocular_vision/stereoscopic_view/dynamic_dot/dynamic_dot_game.h"
#include "games/binocular_vision/stereoscopic_view/e_direction_random_dot/e_direction_random_dot_game.h"
#include "games/binocular_vision/stereoscopic_view/random_dot/random_dot_game.h"
#include "games/kit/firework_component.h"
#include "stereo_fixture.h"

#include <QtTest>

using namespace stereotest;
using e_direction_random_dot::Direction;

namespace {

QImage regionOf(QWidget* view, const QRectF& box)
{
    return view->grab().toImage().copy(box.toAlignedRect());
}

// The region in a frame that shows what changed since the frame before (fusion_fixture.h).
QImage changedRegionOf(QWidget* view, const QRectF& box)
{
    return fusiontest::frameShowingChanges(view).copy(box.toAlignedRect());
}

QRectF boxOf(const pyrix::PositionComponent& picture)
{
    const double w = picture.size().x();
    const double h = picture.size().y();
    return {picture.position().x() - w / 2, picture.position().y() - h / 2, w, h};
}

QPointF centreOf(const pyrix::PositionComponent& c, QPointF offset = {})
{
    return QPointF(c.position().x(), c.position().y()) + offset;
}

int fireworks(pyrix::PyrixGame& game)
{
    int count = 0;
    for (int i = 0; i < game.children().size(); ++i)
        count += dynamic_cast<FireworkEffect*>(&game.children().at(i)) != nullptr;
    return count;
}

} // namespace

class TestStereoGames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { setScreenHeight(720); }

    void staticTapsAnswerOnlyOnReferencesAfterStart()
    {
        Hosted<Logged<stereo_random_dot::RandomDotGame>> hosted(kCanvas);
        QVERIFY(hosted.show());
        hosted.tick(1.0 / 60);
        auto& game = *hosted.game;
        const auto& references = game.referenceShapes();
        QCOMPARE(references.size(), size_t(3));
        // Top-left corners down the column, a square of 0.3 × min(0.2 w, h).
        QCOMPARE(references[2]->position().y(), 0.3 * 720 + 0.5 * 720);
        QCOMPARE(references[0]->size().x(), 0.3 * 256);

        auto centre = [](const auto& shape) { return centreOf(*shape, {shape->size().x() / 2, shape->size().y() / 2}); };
        tap(hosted, centre(references[0]));
        QVERIFY(hosted.log.isEmpty());
        QVERIFY(hosted.sound.played.isEmpty());

        game.start();
        QCOMPARE(hosted.log, QStringList{"训练开始"});
        hosted.log.clear();
        // On the pattern and between the references: nothing.
        tap(hosted, centreOf(*game.dotPattern()));
        tap(hosted, centre(references[0]) + QPointF(0, 0.125 * 720 + 10));
        QVERIFY(hosted.log.isEmpty());
        QVERIFY(hosted.sound.played.isEmpty());

        // Edges count: the right and bottom edge of the first reference.
        const stereo_random_dot::ReferenceShape edged(stereo_random_dot::ShapeType::circle, {100, 200}, {50, 50});
        QVERIFY(edged.containsPoint({150, 250}));
        QVERIFY(edged.containsPoint({100, 200}));
        QVERIFY(!edged.containsPoint({150.01, 220}));
        QVERIFY(!edged.containsPoint({120, 250.01}));

        // A wrong answer: a card's worth of news, the pattern's pixels untouched.
        const auto wrong = std::find_if(references.begin(), references.end(),
                                        [&](const auto& r) { return r != game.currentShape(); });
        const QRectF box = boxOf(*game.dotPattern());
        const QImage before = changedRegionOf(hosted.view, box);
        const int recordings = game.dotPattern()->recordingCount();
        tap(hosted, centre(*wrong));
        hosted.tick(1.0 / 60);
        QCOMPARE(hosted.log, QStringList{"wrong"});
        QCOMPARE(hosted.sound.played, QStringList{"failedLow"});
        QCOMPARE(regionOf(hosted.view, box), before);
        QCOMPARE(game.dotPattern()->recordingCount(), recordings);

        // The right one: new dots for the next shape, drawn at once.
        const auto dotsBefore = game.dotPattern()->backgroundDots();
        tap(hosted, centre(game.currentShape()));
        QCOMPARE(hosted.log, (QStringList{"wrong", "right"}));
        QCOMPARE(hosted.sound.played, (QStringList{"failedLow", "success"}));
        QVERIFY(game.dotPattern()->backgroundDots() != dotsBefore);
        QCOMPARE(game.dotPattern()->shapeType, std::optional(game.currentShape()->shapeType));
        hosted.tick(1.0 / 60);
        QVERIFY(changedRegionOf(hosted.view, box) != before);
        QCOMPARE(game.dotPattern()->recordingCount(), recordings + 1);
    }

    void matchingDotsRenewOnlyWhilePlaying()
    {
        Hosted<Logged<dynamic_dot::DynamicDotGame>> hosted(kCanvas);
        QVERIFY(hosted.show());
        hosted.tick(1.0 / 60);
        auto& game = *hosted.game;
        const auto& patterns = game.patterns();
        auto dotsOf = [&] {
            std::vector<std::vector<QPointF>> dots;
            for (const auto& p : patterns)
                dots.push_back(p->backgroundDots());
            return dots;
        };
        // Two shapes, two patterns each.
        std::map<int, int> shapes;
        for (const auto& p : patterns)
            ++shapes[int(*p->shapeType)];
        QCOMPARE(shapes.size(), size_t(2));
        QCOMPARE(shapes.begin()->second, 2);

        const auto still = dotsOf();
        tap(hosted, centreOf(*patterns[0]));
        for (int i = 0; i < 3; ++i)
            hosted.tick(1.0);
        QCOMPARE(dotsOf(), still);
        QVERIFY(!patterns[0]->isSelected);

        game.start();
        hosted.log.clear();
        // The timers run from the load: 3 s and a frame have gone by, so the
        // first renewal comes a little less than a second after the start.
        hosted.tick(0.9);
        QCOMPARE(dotsOf(), still);
        hosted.tick(0.2);
        const auto renewed = dotsOf();
        for (size_t i = 0; i < patterns.size(); ++i)
            QVERIFY(renewed[i] != still[i]);

        // A first pick frames its pattern; tapping it again takes the frame away.
        const QRectF box = boxOf(*patterns[0]);
        const QImage plain = changedRegionOf(hosted.view, box);
        tap(hosted, centreOf(*patterns[0]));
        hosted.tick(0.01);
        QVERIFY(patterns[0]->isSelected);
        const QImage framed = changedRegionOf(hosted.view, box);
        // The frame, 5 px wide on the rectangle 4 px inside the edges, is part of the picture.
        for (int x : {2, 4, 5})
            QCOMPARE(framed.pixel(x, int(box.height() / 2)), kBlack);
        QVERIFY(framed.pixel(0, int(box.height() / 2)) != kBlack);
        QVERIFY(plain != framed);
        tap(hosted, centreOf(*patterns[0]));
        QVERIFY(!patterns[0]->isSelected);
        QVERIFY(!game.selectedPattern());

        // A pick on the edge of another pattern; then a second pick judges.
        const auto& a = patterns[0];
        const auto partner = std::find_if(patterns.begin() + 1, patterns.end(),
                                          [&](const auto& p) { return p->shapeType == a->shapeType; });
        tap(hosted, centreOf(*a));
        QVERIFY(a->containsPoint({a->position().x() + 144, a->position().y() - 144}));
        tap(hosted, centreOf(**partner));
        QCOMPARE(hosted.log.last(), QStringLiteral("right"));
        QCOMPARE(hosted.sound.played.last(), QStringLiteral("success"));
        QVERIFY(!game.canTap);
        // The screen stops the game under its dialog: the dots stand still then.
        game.isPlaying = false;
        const auto judged = dotsOf();
        for (int i = 0; i < 3; ++i)
            hosted.tick(1.0);
        QCOMPARE(dotsOf(), judged);
        tap(hosted, centreOf(*patterns[3]));
        QCOMPARE(hosted.log.size(), 1);

        game.next();
        QVERIFY(game.isPlaying && game.canTap);
        for (const auto& p : patterns)
            QVERIFY(!p->isSelected);
    }

    void eArrowsAnswerFromHeldKeys()
    {
        Hosted<Logged<e_direction_random_dot::EDirectionRandomDotGame>> hosted(kCanvas);
        QVERIFY(hosted.show());
        hosted.tick(1.0 / 60);
        auto& game = *hosted.game;
        const int keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
        auto keyOf = [&](Direction d) { return keys[int(d)]; };
        auto wrongOf = [&](Direction d) { return keys[(int(d) + 1) % 4]; };

        hosted.press(keyOf(game.currentDirection));
        hosted.release(keyOf(game.currentDirection));
        QVERIFY(hosted.sound.played.isEmpty());

        game.start();
        hosted.press(wrongOf(game.currentDirection));
        QCOMPARE(hosted.sound.played, QStringList{"failedLow"});
        QVERIFY(!game.pattern()->isCorrectShown);
        // Releasing it with no arrow left held answers nothing.
        hosted.release(wrongOf(game.currentDirection));
        QCOMPARE(hosted.sound.played.size(), 1);

        // A right answer: the plain E for 500 ms, answers still counting.
        const Direction answered = game.currentDirection;
        hosted.press(keyOf(answered));
        QCOMPARE(hosted.sound.played.last(), QStringLiteral("success"));
        QVERIFY(game.pattern()->isCorrectShown);
        hosted.tick(1.0 / 60);
        const QImage plain = changedRegionOf(hosted.view, boxOf(*game.pattern()));
        // Black dots on magenta only: no red or blue copy is left.
        int black = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                const QRgb p = plain.pixel(x, y);
                QVERIFY(qRed(p) == qBlue(p) && qGreen(p) == 0);
                black += p == kBlack;
            }
        }
        QVERIFY(black > 1000);
        hosted.press(keyOf(answered), true); // key repeat answers again
        QCOMPARE(hosted.sound.played.count(QStringLiteral("success")), 2);
        hosted.release(keyOf(answered));
        hosted.tick(0.45);
        QVERIFY(game.pattern()->isCorrectShown);
        hosted.tick(0.06);
        QVERIFY(!game.pattern()->isCorrectShown);

        // Two held keys: the first of up, down, left, right answers; releasing
        // it answers with the one still held.
        hosted.tick(1.0);
        hosted.sound.played.clear();
        const Direction now = game.currentDirection;
        const Direction other = now == Direction::up ? Direction::right : Direction::up;
        hosted.press(keyOf(other));
        hosted.press(keyOf(now));
        // Held: both; the first of the order decides.
        const bool nowFirst = int(now) < int(other);
        QCOMPARE(hosted.sound.played.last(), nowFirst ? QStringLiteral("success") : QStringLiteral("failedLow"));
        hosted.sound.played.clear();
        hosted.release(keyOf(other));
        QCOMPARE(hosted.sound.played, QStringList{"success"});
        hosted.release(keyOf(now));
    }

    void depthOrderFromNearToFar()
    {
        Hosted<Logged<depth_sort::DepthSortGame>> hosted(kCanvas);
        QVERIFY(hosted.show());
        hosted.tick(1.0 / 60);
        auto& game = *hosted.game;
        auto discWith = [&](double separation) {
            for (const auto& s : game.shapes())
                if (s->separation == separation)
                    return s;
            return std::shared_ptr<depth_sort::DepthShape>();
        };
        // Until the first confirmation: 20, 12.5, 5 from left to right.
        QCOMPARE(discWith(20)->position().x(), 320.0);
        QCOMPARE(discWith(12.5)->position().x(), 640.0);
        QCOMPARE(discWith(5)->position().x(), 960.0);
        tap(hosted, centreOf(*discWith(20)));
        QVERIFY(hosted.log.isEmpty());

        game.start();
        hosted.log.clear();
        // Wrong first: the round ends, no frame, the pixels stay.
        const QRectF box(0, 300, 1280, 120);
        hosted.tick(1.0 / 60);
        const QImage before = regionOf(hosted.view, box);
        tap(hosted, centreOf(*discWith(12.5)));
        hosted.tick(1.0 / 60);
        QCOMPARE(hosted.log, QStringList{"wrong"});
        QCOMPARE(hosted.sound.played, QStringList{"failedLow"});
        QCOMPARE(regionOf(hosted.view, box), before);
        QCOMPARE(fireworks(game), 0);

        game.resetRound();
        hosted.log.clear();
        hosted.sound.played.clear();
        int step = 0;
        for (double separation : {20.0, 12.5, 5.0}) {
            const auto disc = discWith(separation);
            // The edge of its square counts.
            tap(hosted, centreOf(*disc, {71, 71}));
            ++step;
            QVERIFY(disc->isCorrect);
            QCOMPARE(game.nextIndex, step);
            hosted.tick(1.0 / 60);
            QCOMPARE(fireworks(game), step);
            // The frame on the square's border, its outer half cut off.
            const QImage frame = regionOf(hosted.view, boxOf(*disc));
            QCOMPARE(frame.pixel(1, 72), kBlack);
            QCOMPARE(frame.pixel(3, 72), kMagenta);
            if (step == 1) {
                // A framed disc tapped again is out of order.
                tap(hosted, centreOf(*disc));
                QCOMPARE(hosted.log, QStringList{"wrong"});
                hosted.log.clear();
            }
        }
        QCOMPARE(hosted.log, QStringList{"right"});
        QCOMPARE(hosted.sound.played, (QStringList{"success", "failedLow", "success", "success"}));

        game.resetRound();
        QCOMPARE(game.nextIndex, 0);
        for (const auto& s : game.shapes())
            QVERIFY(!s->isCorrect);
    }
};

QTEST_MAIN(TestStereoGames)
#include "test_stereo_games.moc"
