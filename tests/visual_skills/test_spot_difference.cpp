// The spot-the-difference game played through its screen: real clicks into the
// game view, frames given by the test, the rings checked in the drawn pixels.

#define QTEST_QPA_MOUSE_HANDLING

#include "common/widget/common_widget.h"
#include "engine/components/shapes/circle_component.h"
#include "engine/components/shapes/rectangle_component.h"
#include "games/visual_skills/spot_difference/shape_generator.h"
#include "games/visual_skills/spot_difference/shape_scene.h"
#include "games/visual_skills/spot_difference/spot_difference_widget.h"
#include "support/hang_guard.h"
#include "visual_skills_fixture.h"

#include <algorithm>

using namespace spot_difference;

namespace {

// Key under which the window finds the instructions card and its buttons; the same key serves both
// the first showing and the mid-round one.
const QString kTutorial = QStringLiteral("找差异训练");

// A pixel counts as ring only if it is strongly red and weakly green and blue, so any red within
// these limits passes rather than one exact colour.
bool isRingRed(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 110 && qBlue(pixel) < 100; }

// A scene of three pictures in which the first and the last differ.
struct FixedDeal {
    // Slots 0 and 2 get other pictures on the right half, so this deal has exactly two
    // differences, at (100, 200) and (300, 400); the middle shape at (200, 300) is the same on
    // both halves.
    std::vector<ShapeData> left{{ShapeGenerator::imagePaths[0], {100, 200}, 35},
                                {ShapeGenerator::imagePaths[1], {200, 300}, 35},
                                {ShapeGenerator::imagePaths[2], {300, 400}, 35}};
    // Positions match the left half one for one, so the halves differ only in the picture path.
    std::vector<ShapeData> right{{ShapeGenerator::imagePaths[3], {100, 200}, 35},
                                 {ShapeGenerator::imagePaths[1], {200, 300}, 35},
                                 {ShapeGenerator::imagePaths[4], {300, 400}, 35}};
};

using Played = visualskillstest::Played<SpotDifferenceWidget>;

// A ring counts as shown only when it is mounted and its parent is the game itself; both are
// checked, so a ring mounted under some other parent does not count.
bool inTree(pyrix::PyrixGame& game, const std::shared_ptr<pyrix::CircleComponent>& ring)
{
    return ring->isMounted() && ring->parent() == &game;
}

} // namespace

// Each slot makes its own Played, so no window, sounds or game state carry from one test to the
// next.
class TestSpotDifference : public QObject {
    Q_OBJECT

private:
    // The screen shown, its instructions answered with "开始训练", the fixed deal in.
    SpotDifferenceWidget* started(Played& played)
    {
        auto& window = played.window;
        // Built with default services, so the round that the start button deals is random until
        // the fixed deal replaces it.
        SpotDifferenceWidget* screen = played.build({});
        // On a failed show or a card that never comes within the hang guard, nullptr is returned
        // so the caller's QVERIFY fails instead of the test hanging.
        if (!played.show() ||
            !QTest::qWaitFor([&] { return window.card(kTutorial) != nullptr; }, kittest::kHangGuardMs))
            return nullptr;
        // Before the first round the card must offer exactly one button; the two-button set
        // offered during play makes this fail.
        if (window.buttonsOf(kTutorial) != QStringList{QStringLiteral("开始训练")} ||
            !window.press(kTutorial, QStringLiteral("开始训练")))
            return nullptr;
        FixedDeal deal;
        // Replaces the random round the start button dealt, so every click below hits a known
        // position.
        screen->game().deal(deal.left, deal.right);
        // One frame so the new pictures are laid out and drawn before any click or render.
        window.frame();
        return screen;
    }

private Q_SLOTS:
    void findsOnBothHalvesRingBothAndEndUnderTheCard()
    {
        Played played;
        auto& window = played.window;
        SpotDifferenceWidget* screen = started(played);
        QVERIFY(screen);
        SpotDifferenceGame& game = screen->game();
        // Two, from the fixed deal.
        QCOMPARE(screen->remainingText()->text(), QStringLiteral("剩余差异\n2"));
        const QImage before = visualskillstest::renderGame(game);
        // (125, 200) is 25 px right of the first difference's centre, where its ring will be
        // drawn; before any find it must not be red.
        QVERIFY(!isRingRed(before.pixel(125, 200)));

        // On the left half, a little off the centre.
        window.clickCanvas({108, 204});
        QCOMPARE(window.sound.played, QStringList{QStringLiteral("success")});
        QCOMPARE(screen->remainingText()->text(), QStringLiteral("剩余差异\n1"));
        window.frame();
        const QImage ringed = visualskillstest::renderGame(game);
        // Rings appear on both halves: x 125 and 75 are 25 px either side of the centre on the
        // left, and 640 + 125 and 640 + 75 are the same points on the right half, which starts at
        // x 640.
        QVERIFY(isRingRed(ringed.pixel(125, 200)));
        QVERIFY(isRingRed(ringed.pixel(640 + 125, 200)));
        QVERIFY(isRingRed(ringed.pixel(640 + 75, 200)));

        // Within 30 px of the find, on either half: nothing at all.
        window.clickCanvas({640 + 100 + 20, 200});
        // (100, 175), 25 px above the found centre; like the click before, it must make no sound
        // and leave the count alone.
        window.clickCanvas({100, 200 - 25});
        QCOMPARE(window.sound.played.size(), 1);
        QCOMPARE(game.remainingDifferences, 1);
        // Between the pictures: the failure sound.
        window.clickCanvas({640 + 200, 200});
        QCOMPARE(window.sound.played.last(), QStringLiteral("failed"));

        // The last one, on the right half.
        const auto firstPair = game.rings();
        QCOMPARE(firstPair.size(), size_t(2));
        // Right-half point (300, 410), 10 px below the second difference.
        window.clickCanvas({640 + 300, 410});
        QCOMPARE(window.sound.played.last(), QStringLiteral("success"));
        QCOMPARE(screen->remainingText()->text(), QStringLiteral("剩余差异\n0"));
        OverlayMessage* card = window.slotCard();
        QVERIFY(card);
        QCOMPARE(card->title(), QStringLiteral("你真棒！"));
        QCOMPARE(card->message(), QStringLiteral("你找出了所有差异点"));
        // The frame applies the ring removals and additions that the last find queued.
        window.frame();
        // The earlier rings went; the final pair joined the tree and lies under the card.
        for (const auto& ring : firstPair)
            QVERIFY(!inTree(game, ring));
        const auto finalPair = game.rings();
        QCOMPARE(finalPair.size(), size_t(2));
        for (const auto& ring : finalPair)
            QVERIFY(inTree(game, ring));
        // 640 + 325 is 25 px right of the second difference on the right half.
        QVERIFY(isRingRed(visualskillstest::renderGame(game).pixel(640 + 325, 400)));
        QVERIFY(card->isVisible());
        // Taps after the end do nothing.
        const int sounds = int(window.sound.played.size());
        // Called directly, bypassing the click path; the sound count must not change once the
        // round is over.
        game.checkDifference({200, 300});
        QCOMPARE(int(window.sound.played.size()), sounds);

        QVERIFY(window.pressSlot(QStringLiteral("再来一局")));
        // The frame applies the replay's removal of the old rings.
        window.frame();
        for (const auto& ring : finalPair)
            QVERIFY(!inTree(game, ring));
        QVERIFY(game.isPlaying);
        // A fresh deal has been made for the new round.
        QVERIFY(!game.leftScene->shapes.empty());
    }

    void instructionsDuringPlayPauseTaps()
    {
        Played played;
        auto& window = played.window;
        SpotDifferenceWidget* screen = started(played);
        QVERIFY(screen);
        // Opened mid-round, the card offers restart and continue instead of the single start
        // button.
        screen->showTutorial();
        QCOMPARE(window.buttonsOf(kTutorial), (QStringList{QStringLiteral("重新开始"), QStringLiteral("继续训练")}));
        QVERIFY(screen->game().isPaused);
        // (100, 200) is a real, unfound difference; while paused it must make no sound.
        screen->game().checkDifference({100, 200});
        QVERIFY(window.sound.played.isEmpty());
        QVERIFY(window.press(kTutorial, QStringLiteral("继续训练")));
        window.clickCanvas({100, 200});
        // After continuing, the same point scores, so the paused tap consumed nothing.
        QCOMPARE(window.sound.played, QStringList{QStringLiteral("success")});
    }

    void aRoundWithoutDifferencesNeverEnds()
    {
        Played played;
        auto& window = played.window;
        SpotDifferenceWidget* screen = started(played);
        QVERIFY(screen);
        FixedDeal deal;
        // Both halves the same: zero differences from the start.
        screen->game().deal(deal.left, deal.left);
        QCOMPARE(screen->remainingText()->text(), QStringLiteral("剩余差异\n0"));
        window.clickCanvas({100, 200});
        window.clickCanvas({640 + 300, 400});
        // Each click is a miss, as nothing differs.
        QCOMPARE(window.sound.played, (QStringList{QStringLiteral("failed"), QStringLiteral("failed")}));
        // A count of zero from the deal alone brings no end card, and the round keeps playing.
        QVERIFY(!window.slotCard());
        QVERIFY(screen->game().isPlaying);
    }

    void aStartAskedForDuringTheLoadHolds()
    {
        Played played;
        SpotDifferenceWidget* screen = played.build({});
        // Before the view has given the game a size, so before its pictures are in.
        screen->game().startGame();
        QVERIFY(!screen->game().isPlaying);
        // Showing gives the game its size, and the held start then runs.
        QVERIFY(played.show());
        SpotDifferenceGame& game = screen->game();
        QVERIFY(game.isPlaying);
        QVERIFY(!game.leftScene->shapes.empty());
        // The left scene has loaded one image for each path.
        QCOMPARE(game.leftScene->images.size(), ShapeGenerator::imagePaths.size());
        // Matches whatever count the random deal produced.
        QCOMPARE(screen->remainingText()->text(),
                 QStringLiteral("剩余差异\n") + QString::number(game.remainingDifferences));
    }

    void aTapAfterAResizeMeansWhatIsDrawnUnderIt()
    {
        Played played;
        auto& window = played.window;
        SpotDifferenceWidget* screen = started(played);
        QVERIFY(screen);
        SpotDifferenceGame& game = screen->game();
        // Finds the first difference, so a ring pair exists before the resize.
        window.clickCanvas({100, 200});
        window.frame();

        window.resize({1024, 576});
        QCOMPARE(game.size().x(), 1024.0);
        // The right half starts at half the new width, 512, and is 512 wide.
        QCOMPARE(game.rightScene->position().x(), 512.0);
        QCOMPARE(game.rightScene->size().x(), 512.0);
        // The divider sits 1 px left of the right half; its height is 0.6 × 576 = 345.6.
        QCOMPARE(game.divider()->position().x(), 511.0);
        QCOMPARE(game.divider()->size().y(), 0.6 * 576);
        // The rings of the right half moved with it.
        const auto rings = game.rings();
        // Ring positions are top-left corners: centre 100 minus 25 gives 75 on the left, and 512 +
        // 75 = 587 on the right.
        QCOMPARE(rings.at(0)->position().x(), 100.0 - 25);
        QCOMPARE(rings.at(1)->position().x(), 512.0 + 100 - 25);
        QVERIFY(isRingRed(visualskillstest::renderGame(game).pixel(512 + 125, 200)));

        // The second difference, tapped where the right half now draws it.
        window.clickCanvas({512 + 300, 400});
        QCOMPARE(window.sound.played, (QStringList{QStringLiteral("success"), QStringLiteral("success")}));
        QCOMPARE(game.remainingDifferences, 0);
        window.frame();
        const auto finalPair = game.rings();
        // 512 + 300 − 25 = 787, the top-left of the new ring on the right half.
        QCOMPARE(finalPair.at(1)->position().x(), 512.0 + 300 - 25);
        QVERIFY(isRingRed(visualskillstest::renderGame(game).pixel(512 + 325, 400)));
    }

    void theDealKeepsItsRules_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("room");
        // Each row is the size of one half; the last is too small to place fifteen shapes.
        QTest::newRow("half of the program's window") << 640.0 << 720.0 << true;
        QTest::newRow("half of the smallest window") << 512.0 << 576.0 << true;
        QTest::newRow("too small for fifteen") << 120.0 << 120.0 << false;
    }
    void theDealKeepsItsRules()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, room);
        // Fixed seed, so the twenty rounds are the same on every run.
        std::mt19937 random(1);
        for (int round = 0; round < 20; ++round) {
            const std::vector<ShapeData> left = ShapeGenerator::generateShapes(width, height, random);
            // Fifteen is the most a deal may hold; the small area must fall short of it.
            QVERIFY(left.size() <= 15);
            if (!room)
                QVERIFY(left.size() < 15);
            for (size_t i = 0; i < left.size(); ++i) {
                const pyrix::Vec2& p = left[i].position;
                // Centres stay in the middle half across and the middle 70% down: for 640 × 720, x
                // in [160, 480) and y in [108, 612).
                QVERIFY(p.x() >= 0.25 * width && p.x() < 0.75 * width);
                QVERIFY(p.y() >= 0.15 * height && p.y() < 0.85 * height);
                QVERIFY(ShapeGenerator::imagePaths.contains(left[i].imagePath));
                // Every pair of centres is at least 40 px apart.
                for (size_t j = 0; j < i; ++j)
                    QVERIFY(left[j].position.distanceTo(p) >= 40);
            }
            const std::vector<ShapeData> right = ShapeGenerator::createDifferences(left, random);
            QCOMPARE(right.size(), left.size());
            const auto differences = ShapeGenerator::getDifferencePositions(left, right);
            QVERIFY(differences.size() <= 5);
            size_t changed = 0;
            for (size_t i = 0; i < left.size(); ++i) {
                // A difference never moves a shape, only changes its picture.
                QVERIFY(left[i].position == right[i].position);
                if (left[i].imagePath != right[i].imagePath)
                    QVERIFY(differences.at(changed++) == left[i].position);
            }
            // Equal counts mean the list holds no entry without a changed picture.
            QCOMPARE(changed, differences.size());
        }
    }
};

// Generates main for this test object.
QTEST_MAIN(TestSpotDifference)
#include "test_spot_difference.moc"
