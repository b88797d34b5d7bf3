// "小狗过河" on its real screen: the row's layout, single and double jumps
// driven by update(dt) with their landings, the glasses' colours in real
// renders, a restart in mid-jump, the pillars bounded over a long game, and
// landings judged again after the window grew taller.

#define QTEST_QPA_MOUSE_HANDLING
#include "games/binocular_vision/stereoscopic_view/jump_game/components/wave_strips.h"
#include "games/binocular_vision/stereoscopic_view/jump_game/jump_game_widget.h"
#include "stereo_fixture.h"
#include "support/hang_guard.h"

#include <QtTest>

using namespace jump_game;
using Played = stereotest::Played<JumpGameWidget>;

namespace {

// The tutorial card is found by this one line of it; started() and the help tests press their
// buttons on whichever card holds it.
const QString kTutorialLine = QStringLiteral("4. 只能落在与当前一样远近的荷花或木头上");
// The text of the card shown after a jump lands on a pillar of the wrong depth.
const QString kFall = QStringLiteral("你跳到了错误的位置上");

// Opens the screen, presses "开始训练" on the tutorial card, answers the glasses question and then
// reports whether the game plays. The && chain stops at the first step that fails, so a false
// result doesn't tell which step it was.
bool started(Played& played, const char* glasses = "redBlue")
{
    return played.open() && played.window.press(kTutorialLine, QStringLiteral("开始训练")) &&
           played.window.answerGlasses(glasses) && played.game().isPlaying;
}

// Returns a pillar type different from the one given: spacing20 for spacing0 and spacing0 for any
// other type, so the result never equals the input.
PillarType otherThan(PillarType type)
{
    return type == PillarType::spacing0 ? PillarType::spacing20 : PillarType::spacing0;
}

// Rewrites pillars from index 1 on, one per flag: true gives the target type, a safe landing, and
// false gives some other depth. Pillar 0 under the dog is left alone, and the row must hold at
// least one more pillar than there are flags.
void setTypes(JumpGame& game, std::initializer_list<bool> safe)
{
    size_t i = 1;
    for (bool isSafe : safe)
        game.pillars[i++]->type = isSafe ? game.targetPillarType : otherThan(game.targetPillarType);
}

// Snapshot of the pillars' x positions in row order, compared before and after a jump or across a
// halt.
std::vector<double> xsOf(const JumpGame& game)
{
    std::vector<double> xs;
    for (const auto& pillar : game.pillars)
        xs.push_back(pillar->position().x());
    return xs;
}

// The waves as the row's curve defines them: three antialiased polylines
// from −side to 2·side in steps of 2 px.
void drawCurves(QPainter& canvas, double side, double phase)
{
    // The three lines fade from the first to the last.
    static const int alphas[] = {128, 115, 102};
    canvas.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 3; ++i) {
        QPolygonF points;
        for (double x = -side; x <= 2 * side; x += 2)
            points << QPointF(x, side - 4 * i + 10 * std::sin(2 * M_PI * (phase + x + 40.0 * i / 3) / 40));
        canvas.setPen(QPen(QColor(0, 0, 0, alphas[i]), 2));
        canvas.drawPolyline(points);
    }
}

// Per column, the mean height of the ink and how much of it there is.
std::vector<std::pair<double, double>> inkByColumn(const QImage& image)
{
    // One entry per image column, left to right.
    std::vector<std::pair<double, double>> columns;
    for (int x = 0; x < image.width(); ++x) {
        double ink = 0, weighted = 0;
        for (int y = 0; y < image.height(); ++y) {
            const int alpha = qAlpha(image.pixel(x, y));
            ink += alpha;
            weighted += alpha * y;
        }
        // A column without ink gets mean 0 rather than a division by zero. For example, alpha 100
        // at y 10 and alpha 100 at y 20 give a mean of 15 and 200 of ink.
        columns.push_back({ink ? weighted / ink : 0, ink});
    }
    return columns;
}

} // namespace

// Each slot builds its own Played fixture, so no game state carries from one test into the next.
class TestJumpGame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowAtLoad()
    {
        Played played;
        QVERIFY(played.open());
        JumpGame& game = played.game();
        // The row at load: pillars 128 high at x = 100 + 248·k with their bottom at y 720, and a
        // dog 64 wide at x 164 standing on them at 720 − 128 = 592.
        QCOMPARE(JumpGame::pillarHeight, 128.0);
        QCOMPARE(JumpGame::spacing(), 248.0);
        QCOMPARE(int(game.pillars.size()), 11);
        for (int k = 0; k < 11; ++k) {
            QCOMPARE(game.pillars[size_t(k)]->position().x(), 100.0 + 248 * k);
            QCOMPARE(game.pillars[size_t(k)]->position().y(), 720.0);
        }
        // The pillar the dog starts on is always of the target depth.
        QCOMPARE(game.pillars[0]->type, game.targetPillarType);
        // Never two unsafe pillars in a row.
        for (size_t k = 1; k < game.pillars.size(); ++k)
            QVERIFY(game.pillars[k - 1]->type == game.targetPillarType || game.pillars[k]->type == game.targetPillarType);
        QCOMPARE(game.player->size().x(), 64.0);
        QCOMPARE(game.player->position().x(), 164.0);
        QCOMPARE(game.player->position().y(), 592.0);
        // isDoubleJump is set directly so that jumpHeight() can be read for both kinds without
        // jumping. The double jump rises 1.25 times as high.
        game.isDoubleJump = false;
        QCOMPARE(game.jumpHeight(), 172.8);
        game.isDoubleJump = true;
        QCOMPARE(game.jumpHeight(), 216.0);
    }

    // tapX picks the kind of jump. Taps at 200 and 640 jump one pillar and taps at 641 and 1000
    // jump two, so x 640 still counts as the left half. safe holds the flags for pillars 1 and 2,
    // spacings is how far the row glides, and lands says whether the pillar landed on is of the
    // target depth. For example, in "right half, over another depth" pillar 1 is unsafe, but the
    // double jump passes over it onto pillar 2.
    void jumps_data()
    {
        QTest::addColumn<double>("tapX");
        QTest::addColumn<QList<bool>>("safe"); // pillars 1 and 2
        QTest::addColumn<int>("spacings");
        QTest::addColumn<bool>("lands");
        QTest::newRow("left half, onto a safe pillar") << 200.0 << QList<bool>{true, false} << 1 << true;
        QTest::newRow("the middle line jumps one") << 640.0 << QList<bool>{true, true} << 1 << true;
        QTest::newRow("left half, onto another depth") << 200.0 << QList<bool>{false, true} << 1 << false;
        QTest::newRow("right half, over another depth") << 641.0 << QList<bool>{false, true} << 2 << true;
        QTest::newRow("right half, onto another depth") << 1000.0 << QList<bool>{true, false} << 2 << false;
    }
    void jumps()
    {
        QFETCH(double, tapX);
        QFETCH(QList<bool>, safe);
        QFETCH(int, spacings);
        QFETCH(bool, lands);
        Played played;
        QVERIFY(started(played));
        JumpGame& game = played.game();
        // The depths are set before the tap, so the landing is judged by this row's flags.
        setTypes(game, {safe[0], safe[1]});
        const std::vector<double> before = xsOf(game);
        // Only the tap's x matters; y 300 is just somewhere on the canvas.
        played.window.clickCanvas(QPointF(tapX, 300));
        QVERIFY(game.isJumping);
        QCOMPARE(game.isDoubleJump, spacings == 2);
        // Half way: the row has glided half the way, the dog is at the top of
        // its arc and keeps its x.
        played.run(0.25, 0.05);
        // Traced for a double jump: pillar 3 has moved 2·248·0.5 = 248 px, and the dog is at 592 −
        // 216 = 376.
        QVERIFY(std::abs(game.pillars[3]->position().x() - (before[3] - spacings * 248 * 0.5)) < 1e-6);
        QVERIFY(std::abs(game.player->position().y() - (592 - (spacings == 2 ? 216 : 172.8))) < 1e-6);
        QCOMPARE(game.player->position().x(), 164.0);
        QCOMPARE(game.score, 0);
        // Another 0.3 s takes the jump past its end. frame() then lets the screen show the new
        // score.
        played.run(0.3, 0.05);
        played.window.frame();
        QVERIFY(!game.isJumping);
        // The first pillar went, the rest moved by whole spacings.
        QCOMPARE(game.pillars[0]->position().x(), before[1] - spacings * 248.0);
        QCOMPARE(game.pillars[2]->position().x(), before[3] - spacings * 248.0);
        // A single jump keeps 11 pillars and a double jump leaves 12.
        QCOMPARE(int(game.pillars.size()), 11 + spacings - 1);
        if (lands) {
            QCOMPARE(game.score, 1);
            QCOMPARE(played.screen->score(), 1);
            // Exactly one sound was played, for the one landing.
            QCOMPARE(played.window.sound.played, QStringList{QStringLiteral("success")});
            QVERIFY(game.player->isOnGround);
            QCOMPARE(game.player->position().y(), 592.0);
            QVERIFY(game.isPlaying);
        } else {
            QCOMPARE(game.score, 0);
            QCOMPARE(played.window.sound.played, QStringList{QStringLiteral("failed")});
            QVERIFY(!game.isPlaying);
            QVERIFY(played.window.card(kFall));
            // "再来一局": a new row, score 0, the same target, no glasses asked.
            const PillarType target = game.targetPillarType;
            QVERIFY(played.window.press(kFall, QStringLiteral("再来一局")));
            QVERIFY(!played.window.settings());
            QVERIFY(game.isPlaying);
            QCOMPARE(game.targetPillarType, target);
            // The new row starts again from x 100.
            QCOMPARE(game.pillars[0]->position().x(), 100.0);
        }
    }

    // The help button halts a jump in mid-air; "继续训练" completes it.
    void helpHaltsAJump()
    {
        Played played;
        QVERIFY(started(played));
        JumpGame& game = played.game();
        setTypes(game, {true, true});
        // A tap at x 100 is in the left half, so this is a single jump.
        played.window.clickCanvas(QPointF(100, 300));
        played.run(0.2, 0.05);
        const std::vector<double> halted = xsOf(game);
        kittest::clickCentreOf(played.screen->helpButton());
        QVERIFY(played.window.card(kTutorialLine));
        // A whole second of frames with the card up moves no pillar.
        played.run(1, 0.05);
        QCOMPARE(xsOf(game), halted);
        QVERIFY(played.window.press(kTutorialLine, QStringLiteral("继续训练")));
        // Together with the 0.2 s before the halt, this makes 0.55 s of play, past the end of the
        // jump.
        played.run(0.35, 0.05);
        QVERIFY(!game.isJumping);
        QCOMPARE(game.score, 1);
    }

    // "重新开始" in mid-jump: the old jump does not carry on over the new row.
    void restartInMidJump()
    {
        Played played;
        QVERIFY(started(played));
        JumpGame& game = played.game();
        setTypes(game, {true, true});
        // A tap at x 1000 starts a double jump, which is then cut off 0.2 s in.
        played.window.clickCanvas(QPointF(1000, 300));
        played.run(0.2, 0.05);
        kittest::clickCentreOf(played.screen->helpButton());
        QVERIFY(played.window.press(kTutorialLine, QStringLiteral("重新开始")));
        QVERIFY(played.window.answerGlasses("redBlue"));
        QVERIFY(game.isPlaying);
        QVERIFY(!game.isJumping);
        QCOMPARE(game.jumpTime, 0.0);
        QVERIFY(game.player->isOnGround);
        QCOMPARE(game.player->position().y(), 592.0);
        // Two seconds of frames on the new row: a jump left over from before would move the row or
        // judge a landing, and neither happens.
        played.run(2, 0.05);
        QVERIFY(game.isPlaying);
        QVERIFY(!played.window.card(kFall));
        QCOMPARE(game.pillars[0]->position().x(), 100.0);
        QCOMPARE(game.score, 0);
    }

    // Each double jump adds two pillars for one; those that left the canvas go.
    void pillarsStayBounded()
    {
        Played played;
        QVERIFY(started(played));
        JumpGame& game = played.game();
        size_t most = 0;
        // Before each of 200 double jumps, every pillar is set to the target depth so each landing
        // succeeds. 0.55 s lets each jump end.
        for (int jump = 0; jump < 200; ++jump) {
            for (const auto& pillar : game.pillars)
                pillar->type = game.targetPillarType;
            game.jump(true);
            played.run(0.55, 0.05);
            played.window.frame();
            most = std::max(most, game.pillars.size());
            QVERIFY(game.isPlaying);
        }
        QCOMPARE(game.score, 200);
        // Every pillar kept still shows some of its waves.
        for (const auto& pillar : game.pillars)
            QVERIFY(pillar->position().x() + 2 * 128 + 1 >= 0);
        // The most pillars held at any one time is printed if it goes over 14.
        QVERIFY2(most <= 14, qPrintable(QString::number(most)));
        int inTree = 0;
        // Counts the Pillar children in the component tree; it must equal the vector's size, so
        // dropped pillars also leave the tree.
        for (int i = 0; i < game.children().size(); ++i)
            inTree += dynamic_cast<Pillar*>(&game.children().at(i)) != nullptr;
        QCOMPARE(inTree, int(game.pillars.size()));
    }

    // Grown taller, the window's bottom edge carries the row and the dog, and
    // landings are judged there, also after a restart.
    void landingsAfterGrowingTaller()
    {
        // The window starts 600 high and is then grown to 720.
        Played played(QSize(1280, 600));
        QVERIFY(started(played));
        JumpGame& game = played.game();
        played.window.window.resize(1280, 720);
        played.window.navigator->setGeometry(played.window.window.rect());
        // Waits, up to the hang guard, for the game's size to follow the navigator's new geometry.
        QTRY_COMPARE_WITH_TIMEOUT(game.size().y(), 720.0, kittest::kHangGuardMs);
        QCOMPARE(game.pillars[0]->position().y(), 720.0);
        QCOMPARE(game.player->position().y(), 720.0 - 128);
        setTypes(game, {true, true});
        game.jump(false);
        played.run(0.55, 0.05);
        QCOMPARE(game.score, 1);
        QCOMPARE(game.player->position().y(), 720.0 - 128);
        // Restarts through reset() and start() directly, without the screen's cards.
        game.reset();
        game.start();
        QCOMPARE(game.player->position().y(), 720.0 - 128);
        // Pillar 1 is unsafe and the jump is a single one, so it lands on the wrong depth.
        setTypes(game, {false, true});
        game.jump(false);
        played.run(0.55, 0.05);
        QVERIFY(!game.isPlaying);
        QVERIFY(played.window.card(kFall));
    }

    // The blitted waves lie where the curves are, at any phase.
    void wavesFollowTheirCurve_data()
    {
        // Phases spread over the 40-px period; 39.9 lies just short of a whole one.
        QTest::addColumn<double>("phase");
        QTest::newRow("0") << 0.0;
        QTest::newRow("7.3") << 7.3;
        QTest::newRow("21.6") << 21.6;
        QTest::newRow("39.9") << 39.9;
    }
    void wavesFollowTheirCurve()
    {
        QFETCH(double, phase);
        constexpr double side = 128;
        // 384 px is 3·128, and the translation by side places the curves' span from −side to
        // 2·side at pixels 0 to 384.
        const auto drawn = [&](bool blitted) {
            QImage image(3 * 128, 160, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.translate(side, 0);
            if (blitted) {
                WaveStrips strips;
                strips.draw(painter, side, phase);
            } else {
                drawCurves(painter, side, phase);
            }
            return image;
        };
        const auto expected = inkByColumn(drawn(false));
        const auto actual = inkByColumn(drawn(true));
        // The two columns at each end are left out. The mean height must agree within half a pixel
        // and the amount of ink within 12%.
        for (size_t x = 2; x + 2 < expected.size(); ++x) {
            QVERIFY2(std::abs(expected[x].first - actual[x].first) < 0.5,
                     qPrintable(QStringLiteral("x %1: %2 vs %3").arg(x).arg(actual[x].first).arg(expected[x].first)));
            QVERIFY2(std::abs(expected[x].second - actual[x].second) < 0.12 * expected[x].second,
                     qPrintable(QStringLiteral("x %1: ink %2 vs %3").arg(x).arg(actual[x].second).arg(expected[x].second)));
        }
    }

    // Mid-jump, the left lens's colour on the left: the pillars and the dog
    // show their disparity, 5, 15 or 25 px, in both kinds of glasses.
    void pairsFollowTheGlasses_data()
    {
        // firstIsRed tells measuredDisparity which colour to read as the left eye's copy.
        QTest::addColumn<QString>("glasses");
        QTest::addColumn<bool>("firstIsRed");
        QTest::newRow("左红右蓝") << QStringLiteral("redBlue") << true;
        QTest::newRow("左蓝右红") << QStringLiteral("blueRed") << false;
    }
    void pairsFollowTheGlasses()
    {
        QFETCH(QString, glasses);
        QFETCH(bool, firstIsRed);
        Played played;
        // The glasses keys are ASCII, so toLatin1 passes them on unchanged as a const char*.
        QVERIFY(started(played, glasses.toLatin1().constData()));
        JumpGame& game = played.game();
        setTypes(game, {true, true});
        game.jump(false);
        // A quarter second into a single jump, so the dog is in the air.
        played.run(0.25, 0.05);
        const QImage frame = stereotest::renderGame(game);
        for (size_t k = 1; k < 5; ++k) {
            const Pillar& pillar = *game.pillars[k];
            // The top half of the picture: the waves stay out.
            const QRect area = QRectF(pillar.position().x() - 16, 720 - 128, 160, 60).toAlignedRect();
            const double measured = stereotest::measuredDisparity(frame, area, firstIsRed);
            QVERIFY2(std::abs(measured - disparityOf(pillar.type)) < 0.6,
                     qPrintable(QStringLiteral("pillar %1: %2").arg(k).arg(measured)));
        }
        const Player& dog = *game.player;
        // A 96 × 64 box above the dog's position, wherever its arc has taken it.
        const QRect dogArea = QRectF(dog.position().x() - 48, dog.position().y() - 64, 96, 64).toAlignedRect();
        const double measured = stereotest::measuredDisparity(frame, dogArea, firstIsRed);
        // In mid-air the dog shows the target's depth, not that of the pillar below it.
        QVERIFY2(std::abs(measured - disparityOf(game.targetPillarType)) < 0.6, qPrintable(QString::number(measured)));
    }
};

QTEST_MAIN(TestJumpGame)
#include "test_jump_game.moc"
