// Help while a round's result card is up, on every screen of the family that
// has one, each button of the instructions pressed: a round started there
// ("开始训练", "重新开始") takes the result card away for good and runs, with
// something left to play; "继续训练" leaves the card where it is, its button
// still working. The two screens that keep their instructions in the overlay
// slot put them in the result card's place. Real clicks on the cards, time
// moved by the test.
//
// 框套动物 has no result card to reach: its game never ends.

#define QTEST_QPA_MOUSE_HANDLING

#include "games/binocular_vision/simultaneously_view/bounce_ball/bounce_ball_widget.h"
#include "games/binocular_vision/simultaneously_view/cat_fish/cat_fish_widget.h"
#include "games/binocular_vision/simultaneously_view/components/plain_card.h"
#include "games/binocular_vision/simultaneously_view/connect_dots_sv/connect_dots_widget.h"
#include "games/binocular_vision/simultaneously_view/duck_balloon/duck_balloon_widget.h"
#include "games/binocular_vision/simultaneously_view/find_difference/find_difference_widget.h"
#include "games/binocular_vision/simultaneously_view/save_bee_sv/save_bee_widget.h"
#include "games/binocular_vision/simultaneously_view/schulte_grid/schulte_grid_widget.h"
#include "games/binocular_vision/simultaneously_view/shoot_balloon_sv/shoot_balloon_widget.h"
#include "games/binocular_vision/simultaneously_view/ski_game/ski_game_widget.h"
#include "games/kit/overlay_message.h"
#include "simultaneous_fixture.h"
#include "support/hang_guard.h"

#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

using simultaneoustest::kTutorialLine;

// Each data row of helpWhileTheResultShows picks one of these outcomes, and the test takes a
// different branch for each one after the help is shown.
enum class Expect {
    // The result card goes for good and a round runs with something left to play.
    roundRuns,
    // The result card stays, and its own button still does its work.
    cardStays,
    // The instructions, kept in the slot, take the result card's place.
    slotReplaced,
};

// What the table needs of one screen, whatever its type.
struct Subject {
    // Keeps the Played fixture alive for as long as the Subject exists. It is erased to void so
    // that a single Subject type can hold any screen's fixture; the lambdas below also capture the
    // same shared_ptr.
    std::shared_ptr<void> owner;
    // Points into the fixture that owner keeps alive, so it stays valid only while this Subject
    // does.
    kittest::ScreenRoot* root = nullptr;
    // Reads the frame anew on every call instead of caching a pointer, so the test always sees the
    // current screen object.
    std::function<GameScreenFrame*()> screen;
    // Shown, its first instructions answered: playing.
    std::function<bool()> start;
    // Plays the round to the end whose card has the title.
    std::function<bool(const QString& title)> endRound;
    // Calls showTutorial directly, as the help button does, rather than clicking the bar.
    std::function<void()> help;
    std::function<bool()> isPlaying;
    // Something of the round is left to play.
    std::function<bool()> hasPlayLeft;
    // Moves the game's frames, timers and clock on.
    std::function<void(int ms)> play;
    // The text by which the instructions card is looked up on root. It defaults to the family's
    // shared tutorial line; schulte() overrides it.
    QString line = kTutorialLine;
};

// Fills in the fields that every screen shares. endRound and hasPlayLeft stay empty, so each
// screen's factory must set them. saveBee and ski leave hasPlayLeft unset, but their rows expect
// slotReplaced, and that branch never calls it.
template <typename Screen>
Subject subjectOf(const std::shared_ptr<simultaneoustest::Played<Screen>>& played, std::optional<quint32> seed = 1)
{
    Subject subject;
    subject.owner = played;
    subject.root = &played->window;
    subject.screen = [played]() -> GameScreenFrame* { return played->screen.data(); };
    // The seed is captured by value and defaults to 1, so each run deals the same round.
    subject.start = [played, seed] { return played->start({.seed = seed}); };
    subject.help = [played] { played->screen->showTutorial(); };
    subject.isPlaying = [played] { return played->game().isPlaying; };
    // Moves on in 20 ms slices: each slice renders one 0.02 s frame and then advances the test
    // clock by 20 ms. For example, 1000 ms gives 50 slices. A length that is not a multiple of 20
    // rounds up: 30 ms runs two slices, which is 40 ms.
    subject.play = [played](int ms) {
        for (int done = 0; done < ms; done += 20) {
            played->window.frame(0.02);
            played->advance(20);
        }
    };
    return subject;
}

// Clicks the centre of a cell, which is its position plus half its size. A cell at (100, 200) of
// size 60×60 is clicked at (130, 230).
template <typename Cell>
void tapCell(kittest::GameScreenWindow<schulte_grid::SchulteGridWidget>& window, const Cell& cell)
{
    window.clickCanvas(QPointF(cell->position().x() + cell->size().x() / 2, cell->position().y() + cell->size().y() / 2));
}

Subject schulte()
{
    auto played = std::make_shared<simultaneoustest::Played<schulte_grid::SchulteGridWidget>>();
    Subject subject = subjectOf(played);
    subject.line = QStringLiteral("训练前，请配戴红蓝眼镜");
    // The Schulte screen greets with its own line, so start must look for that line instead of the
    // shared one.
    subject.start = [played, line = subject.line] { return played->start({.seed = 1}, line); };
    subject.endRound = [played](const QString& title) {
        auto& game = played->game();
        // For the winning title, it taps the numbers 1 to gridSize² in ascending order, searching
        // the whole grid for each one. A 5×5 grid takes 25 taps.
        if (title == QStringLiteral("你太棒了！")) {
            for (int number = 1; number <= game.gridSize * game.gridSize; ++number)
                for (const auto& row : game.cells)
                    for (const auto& cell : row)
                        if (cell->number == number)
                            tapCell(played->window, cell);
        } else {
            // Any other title is reached by letting time run with no taps: at most 240 steps of
            // 0.25 s, which is 60 s of game time. It stops as soon as roundOver is set.
            for (int i = 0; i < 4 * 60 && !game.roundOver; ++i)
                game.update(0.25);
        }
        // Gives a delayed result card a second to appear before the test looks for it.
        played->advance(1000);
        return game.roundOver;
    };
    subject.hasPlayLeft = [played] { return !played->game().roundOver; };
    return subject;
}

Subject findDifference()
{
    auto played = std::make_shared<simultaneoustest::Played<find_difference::FindDifferenceWidget>>();
    Subject subject = subjectOf(played);
    subject.endRound = [played](const QString& title) {
        auto& game = played->game();
        if (title == QStringLiteral("恭喜完成!")) {
            // Walks a copy of the list, so the loop is unaffected if a click changes
            // game.differences.
            for (const auto& difference : std::vector(game.differences)) {
                const auto& element = *game.leftElements[difference.first];
                // Clicks 30 px right of and below the top-left corner of the left-hand element
                // that the difference's first index names.
                played->window.clickCanvas(QPointF(element.position().x() + 30, element.position().y() + 30));
            }
        } else {
            // A single update as long as the whole round runs out the round's time in one step.
            game.update(find_difference::FindDifferenceGame::kRoundSeconds);
        }
        return !game.isPlaying;
    };
    subject.hasPlayLeft = [played] {
        // Play is left while fewer differences have been found than the round holds.
        return played->game().foundDifferences.size() < played->game().differences.size();
    };
    return subject;
}

Subject bounceBall()
{
    auto played = std::make_shared<simultaneoustest::Played<bounce_ball::BounceBallSVWidget>>();
    Subject subject = subjectOf(played);
    subject.endRound = [played](const QString& title) {
        auto& game = played->game();
        if (title == QStringLiteral("训练结束")) {
            // Puts the ball 1 px below the bottom of the play area, so the next update sees it as
            // lost.
            game.ball->setPosition({game.gameArea.center().x(), game.gameArea.bottom() + 1});
        } else {
            // Sets level 4 for "恭喜通关！" and level 1 for "恭喜过关！". The bricks are rebuilt for that
            // level and cut down to one below.
            game.level = title == QStringLiteral("恭喜通关！") ? 4 : 1;
            game.initializeBricks();
            // Every brick except the first is removed from the scene and from the list, so hitting
            // the one left clears the level.
            for (size_t i = 1; i < game.bricks.size(); ++i)
                game.bricks[i]->removeFromParent();
            game.bricks.resize(1);
            const auto& brick = game.bricks.front();
            // Places the ball a third of the brick's height above the brick's position and moves
            // it upward at 100, so the next update hits the last brick.
            game.ball->setPosition({brick->position().x(), brick->position().y() - brick->size().y() / 3});
            game.ball->velocity = {0, -100};
        }
        // A zero-length update runs the collision and end checks without moving time.
        game.update(0);
        return !game.isPlaying;
    };
    subject.hasPlayLeft = [played] { return !played->game().bricks.empty(); };
    return subject;
}

Subject catFish()
{
    auto played = std::make_shared<simultaneoustest::Played<cat_fish::CatFishWidget>>();
    Subject subject = subjectOf(played);
    // Only one result title exists here, so the argument is ignored.
    subject.endRound = [played](const QString&) {
        played->game().update(cat_fish::CatFishGame::kGameSeconds);
        return !played->game().isPlaying;
    };
    // The round is open while its elapsed time is short of the fixed game length.
    subject.hasPlayLeft = [played] { return played->game().elapsedSeconds < cat_fish::CatFishGame::kGameSeconds; };
    return subject;
}

Subject connectDots()
{
    auto played = std::make_shared<simultaneoustest::Played<connect_dots_sv::ConnectDotsWidget>>();
    Subject subject = subjectOf(played);
    subject.endRound = [played](const QString& title) {
        auto& game = played->game();
        if (title == QStringLiteral("恭喜通关！")) {
            // Jumps straight to the last level and builds its lines. It then renders a frame
            // before the clicks aim at them.
            game.level = connect_dots_sv::ConnectDotsGame::kLastLevel;
            game.generateLevelLines();
            played->window.frame();
        }
        // The clicks add the negated areaShift to each x. With areaShift 400, the point (500, 100)
        // is clicked at (100, 100).
        const double shift = -game.areaShift();
        const auto onRight = [shift](const pyrix::Vec2& point) { return QPointF(point.x() + shift, point.y()); };
        // For each reference line in a copy of the list, clicks its start and then its end.
        for (const auto& reference : std::vector(game.referenceLines)) {
            played->window.clickCanvas(onRight(reference->start));
            played->window.clickCanvas(onRight(reference->end));
        }
        // Waits out the message delay. Success is read from a PlainCard in the slot, not from
        // isPlaying.
        played->advance(connect_dots_sv::ConnectDotsGame::kMessageDelayMs);
        return played->slot<simultaneously_view::PlainCard>() != nullptr;
    };
    subject.hasPlayLeft = [played] { return !played->game().solved; };
    return subject;
}

Subject duckBalloon()
{
    auto played = std::make_shared<simultaneoustest::Played<duck_balloon::DuckBalloonWidget>>();
    Subject subject = subjectOf(played);
    subject.endRound = [played](const QString&) {
        auto& game = played->game();
        // Goes through a copy of the current letters and clicks the first balloon that carries
        // each letter.
        for (const QString& letter : QStringList(game.currentLetters)) {
            for (const auto& balloon : game.balloons)
                if (balloon->letter == letter) {
                    played->window.clickCanvas(balloon->position().toOffset());
                    break;
                }
            // A one-second update followed by a zero-length one lets the catch resolve. If the
            // round has ended, the loop stops before waiting out the duck's pause.
            game.update(1.0);
            game.update(0);
            if (!game.isPlaying)
                break;
            // Waits for the duck's pause and then lets a further second of game time pass before
            // the next letter.
            played->advance(duck_balloon::Duck::kPauseMs);
            game.update(1.0);
        }
        return !game.isPlaying;
    };
    subject.hasPlayLeft = [played] { return !played->game().balloons.empty(); };
    return subject;
}

Subject shootBalloon()
{
    auto played = std::make_shared<simultaneoustest::Played<shoot_balloon_sv::ShootBalloonWidget>>();
    Subject subject = subjectOf(played);
    // Drops one bullet on each balloon, adding it to both the scene and the bullets list. One
    // zero-length update then hits them all together.
    subject.endRound = [played](const QString&) {
        auto& game = played->game();
        for (const auto& balloon : std::vector(game.balloons)) {
            auto bullet = std::make_shared<shoot_balloon_sv::Bullet>(pyrix::Vec2(balloon->position()));
            game.add(bullet);
            game.bullets.push_back(bullet);
        }
        game.update(0);
        return !game.isPlaying;
    };
    subject.hasPlayLeft = [played] { return !played->game().balloons.empty(); };
    return subject;
}

// The two screens whose instructions are the slot's card, answered by "好的".
template <typename Screen>
void startFromTheSlot(Subject& subject, const std::shared_ptr<simultaneoustest::Played<Screen>>& played)
{
    // Opens the screen, waits for the instructions card in the slot, presses "好的", and requires
    // the game to be playing. If any step fails, the steps after it are skipped.
    subject.start = [played] {
        return played->open({.seed = 1}) &&
               QTest::qWaitFor([&] { return played->window.slotCard() != nullptr; }, kittest::kHangGuardMs) &&
               played->window.pressSlot(QStringLiteral("好的")) && played->game().isPlaying;
    };
}

Subject saveBee()
{
    auto played = std::make_shared<simultaneoustest::Played<save_bee_sv::SaveBeeWidget>>();
    Subject subject = subjectOf(played);
    startFromTheSlot(subject, played);
    subject.endRound = [played](const QString&) {
        auto& game = played->game();
        const double h = game.gameArea.height();
        // Places a spider on the bee's position and cuts health to 1, so that a single hit ends
        // the round.
        auto spider = std::make_shared<save_bee_sv::Spider>(game, pyrix::Vec2(game.bee->position()), 0.08 * h,
                                                             QStringLiteral("A"), true, 0.05 * h);
        game.add(spider);
        game.spiders.push_back(spider);
        game.health = 1;
        // Runs at most 192 frames of 1/64 s, which is 3 s of game time, and stops as soon as the
        // round ends.
        for (int frame = 0; frame < 64 * 3 && game.isPlaying; ++frame)
            game.update(1.0 / 64);
        return !game.isPlaying;
    };
    return subject;
}

Subject ski()
{
    auto played = std::make_shared<simultaneoustest::Played<ski_game::SkiGameWidget>>();
    Subject subject = subjectOf(played);
    startFromTheSlot(subject, played);
    subject.endRound = [played](const QString&) {
        auto& game = played->game();
        // Spawns an obstacle and moves the newest one onto the skier. A zero-length update then
        // collides them.
        game._spawnObstacles();
        game.obstacles.back()->setPosition(game.skier->position());
        game.update(0);
        return !game.isPlaying;
    };
    return subject;
}

// Maps a data row's screen name to its factory. Any other name, "滑雪" included, falls through to
// ski().
Subject subjectNamed(const QString& name)
{
    if (name == QStringLiteral("舒尔特表"))
        return schulte();
    if (name == QStringLiteral("找差异"))
        return findDifference();
    if (name == QStringLiteral("反弹球"))
        return bounceBall();
    if (name == QStringLiteral("接蘑菇"))
        return catFish();
    if (name == QStringLiteral("对点连线"))
        return connectDots();
    if (name == QStringLiteral("小鸭扑字母"))
        return duckBalloon();
    if (name == QStringLiteral("射气球"))
        return shootBalloon();
    if (name == QStringLiteral("抢救蜜蜂"))
        return saveBee();
    return ski();
}

// The card or dialog of the round that shows `title`, in the slot or over the screen.
QWidget* resultShowing(const Subject& subject, const QString& title)
{
    // Checks the slot first: its card counts only if it is visible and carries the title.
    // Otherwise the card is looked up by title over the screen.
    QWidget* inSlot = subject.screen()->overlay().value();
    if (inSlot && inSlot->isVisible() && kittest::hasLabel(inSlot, title))
        return inSlot;
    return subject.root->card(title);
}

// Any dialog of the screen still open over it.
bool dialogOpen(const Subject& subject)
{
    // Counts only AlertCards that are visible and that the screen's navigator still holds, so a
    // hidden or released card does not count.
    for (AlertCard* card : subject.root->window.findChildren<AlertCard*>())
        if (card->isVisible() && subject.root->navigator->holds(card))
            return true;
    return false;
}

// The buttons of the result card, whichever kind it is.
std::vector<QWidget*> resultButtons(QWidget* result)
{
    // OverlayMessage and AlertCard each have their own list of buttons. Any other widget gives
    // every QPushButton beneath it.
    if (auto* card = qobject_cast<OverlayMessage*>(result))
        return card->buttons();
    if (auto* card = qobject_cast<AlertCard*>(result))
        return card->actionButtons();
    std::vector<QWidget*> buttons;
    for (QPushButton* button : result->findChildren<QPushButton*>())
        buttons.push_back(button);
    return buttons;
}

} // namespace

class TestResultCards : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void helpWhileTheResultShows_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<Expect>("expect");
        const QStringList start{QStringLiteral("开始训练")};
        const QStringList duringPlay{QStringLiteral("重新开始"), QStringLiteral("继续训练")};
        const QStringList fine{QStringLiteral("好的")};
        // Names each row like "舒尔特表, 再接再厉: 继续训练", so a failure shows the screen, the result and
        // the button pressed.
        const auto row = [](const char* screen, const char* result, const QStringList& buttons, const QString& pressed,
                            Expect expect) {
            QTest::addRow("%s, %s: %s", screen, result, qPrintable(pressed))
                << QString::fromUtf8(screen) << QString::fromUtf8(result) << buttons << pressed << expect;
        };
        // Only the Schulte grid offers the during-play pair. Its first button is expected to start
        // a fresh round, and its second to leave the result card untouched.
        for (const char* result : {"你太棒了！", "再接再厉"}) {
            row("舒尔特表", result, duringPlay, duringPlay[0], Expect::roundRuns);
            row("舒尔特表", result, duringPlay, duringPlay[1], Expect::cardStays);
        }
        for (const char* result : {"恭喜完成!", "训练结束"})
            row("找差异", result, start, start[0], Expect::roundRuns);
        for (const char* result : {"训练结束", "恭喜过关！", "恭喜通关！"})
            row("反弹球", result, start, start[0], Expect::roundRuns);
        row("接蘑菇", "训练结束", start, start[0], Expect::roundRuns);
        for (const char* result : {"恭喜过关！", "恭喜通关！"})
            row("对点连线", result, start, start[0], Expect::roundRuns);
        row("小鸭扑字母", "完成", start, start[0], Expect::roundRuns);
        row("射气球", "恭喜完成训练！", start, start[0], Expect::roundRuns);
        // These two screens answer their instructions with "好的" alone, and the card takes the
        // result card's place in the slot.
        row("抢救蜜蜂", "失败了", fine, fine[0], Expect::slotReplaced);
        row("滑雪", "结果", fine, fine[0], Expect::slotReplaced);
    }
    void helpWhileTheResultShows()
    {
        QFETCH(QString, screen);
        QFETCH(QString, result);
        QFETCH(QStringList, buttons);
        QFETCH(QString, pressed);
        QFETCH(Expect, expect);
        Subject subject = subjectNamed(screen);
        QVERIFY(subject.start());
        QVERIFY(subject.endRound(result));
        // Waits for the result to show, then holds it in a QPointer so that its deletion reads as
        // null.
        QVERIFY(QTest::qWaitFor([&] { return resultShowing(subject, result) != nullptr; }, kittest::kHangGuardMs));
        const QPointer<QWidget> shown = resultShowing(subject, result);

        // The help button's action, as it runs when the bar lies above the card.
        subject.help();
        if (expect == Expect::slotReplaced) {
            // Putting the instructions in the slot deletes the result card, not just hides it.
            QTRY_VERIFY_WITH_TIMEOUT(shown.isNull(), kittest::kHangGuardMs);
            auto* instructions = qobject_cast<OverlayMessage*>(subject.screen()->overlay().value());
            QVERIFY(instructions && instructions->title() == QStringLiteral("训练说明"));
            QCOMPARE(kittest::textsOn(instructions->buttons()), buttons);
            QVERIFY(kittest::clickReading(instructions->buttons(), pressed));
            // Once "好的" has been pressed, the slot is empty and the game plays.
            QVERIFY(!subject.screen()->overlay().value());
            QVERIFY(subject.isPlaying());
            return;
        }
        // The other screens put their instructions over the result card. The buttons are compared
        // in order before the chosen one is pressed.
        QVERIFY(QTest::qWaitFor([&] { return subject.root->card(subject.line) != nullptr; }, kittest::kHangGuardMs));
        QCOMPARE(subject.root->buttonsOf(subject.line), buttons);
        QVERIFY(subject.root->press(subject.line, pressed));
        QTRY_VERIFY_WITH_TIMEOUT(!subject.root->card(subject.line), kittest::kHangGuardMs);

        if (expect == Expect::cardStays) {
            // The result card stays visible and has exactly one button of its own. Clicking that
            // button must hide or delete the card and leave the round playing, with play left.
            QVERIFY(shown && shown->isVisible());
            const std::vector<QWidget*> own = resultButtons(shown);
            QCOMPARE(int(own.size()), 1);
            kittest::clickCentreOf(own.front());
            QTRY_VERIFY_WITH_TIMEOUT(shown.isNull() || !shown->isVisible(), kittest::kHangGuardMs);
            QVERIFY(subject.isPlaying());
            QVERIFY(subject.hasPlayLeft());
            return;
        }
        // Gone for good: nothing of it can be pressed later.
        QTRY_VERIFY_WITH_TIMEOUT(shown.isNull(), kittest::kHangGuardMs);
        // Neither the result card nor any other dialog of the screen may remain open.
        QVERIFY(!dialogOpen(subject));
        QVERIFY(subject.isPlaying());
        // Focus must come back to the game view; otherwise key presses would miss the game.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(subject.screen()->gameView()),
                                  kittest::kHangGuardMs);
        // The round runs: a second of it ends nothing and brings no card.
        subject.play(1000);
        QVERIFY(subject.isPlaying());
        QVERIFY(subject.hasPlayLeft());
        QVERIFY(!subject.screen()->overlay().value());
        QVERIFY(!dialogOpen(subject));
    }
};

QTEST_MAIN(TestResultCards)
#include "test_simultaneous_result_cards.moc"
