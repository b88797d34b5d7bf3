// The letter search: the deal of the blocks over many random deals, and the
// game played through real clicks into the real game view, its delays on the
// test's clock.

#define QTEST_QPA_MOUSE_HANDLING

#include "common/widget/common_widget.h"
#include "games/visual_skills/letter_search/letter_search_widget.h"
#include "support/hang_guard.h"
#include "visual_skills_fixture.h"

#include <QSet>
#include <QtTest>

using letter_search::LetterComponent;
using letter_search::LetterSearchGame;
using letter_search::LetterSearchWidget;

namespace {

// The tutorial card is looked up by this line of its text, so open(), start() and every press or
// button query on the card key on it.
const QString kTutorialLine = QStringLiteral("根据上方红字提示，找出目标字母");

// At 1200 × 750 the blocks fall on whole pixels, so real clicks can hit their edges exactly.
struct Played : visualskillstest::Played<LetterSearchWidget> {
    // The window is 1200 × 750; the block geometry checked below (first box at 375, 150, pitch
    // 150, boxes of 135) holds only at this size.
    Played() : visualskillstest::Played<LetterSearchWidget>({1200, 750}) {}

    // Succeeds only when the fixture's own open worked and the tutorial card then appeared within
    // the hang guard.
    bool open()
    {
        return visualskillstest::Played<LetterSearchWidget>::open() &&
               QTest::qWaitFor([this] { return window.card(kTutorialLine) != nullptr; }, kittest::kHangGuardMs);
    }
    // The && chain stops at the first failure, so a failed open never presses the start button,
    // and a press that leaves the game not playing still fails.
    bool start() { return open() && window.press(kTutorialLine, QStringLiteral("开始训练")) && game().isPlaying; }

    QPointF centreOf(const LetterComponent& letter) const
    {
        // Centre is position plus half the size; for the first box at (375, 150) with side 135
        // this gives (442.5, 217.5).
        return {letter.position().x() + letter.size().x() / 2, letter.position().y() + letter.size().y() / 2};
    }
    const LetterComponent& target() const
    {
        // Returns the first dealt letter equal to the target; the deal test checks that each block
        // holds the target exactly once.
        for (const auto& letter : game().letters)
            if (letter->letter == game().targetLetter)
                return *letter;
        // qFatal aborts the run, so control never leaves the function without a reference.
        qFatal("no target in the block");
    }
    // Two letters of the block that are not the target, far enough apart
    // that two clicks in a row never make a double click.
    std::pair<QPointF, QPointF> twoWrongLetters() const
    {
        // Centres of the non-target letters, in the order the block was dealt.
        std::vector<QPointF> points;
        for (const auto& letter : game().letters)
            if (letter->letter != game().targetLetter)
                points.push_back(centreOf(*letter));
        // The first and last non-targets in deal order; a 9-letter block with one target leaves 8,
        // so the two are different letters.
        return {points.front(), points.back()};
    }
    int mountedLetters() const
    {
        // Counts the game's children that are LetterComponents, which are the letters still
        // mounted in the view, as opposed to the game's own letters list.
        int count = 0;
        for (int i = 0; i < game().children().size(); ++i)
            count += dynamic_cast<LetterComponent*>(&game().children().at(i)) != nullptr;
        return count;
    }
};

} // namespace

class TestLetterSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void blocksHoldTheTargetOnceAndNoLetterTwice()
    {
        // Seeded from random_device, so each run checks fresh deals: 300 rounds on each of 8
        // levels, 2400 blocks in all.
        std::mt19937 random{std::random_device{}()};
        for (int level = 1; level <= 8; ++level) {
            const auto config = LetterSearchGame::getLevelConfig(level);
            // The look-alikes a block must hold are capped at half of the non-target letters; with
            // 9 letters, (9 - 1) / 2 = 4, whatever similarCount asks.
            const int similar = std::min(config.similarCount, (config.letterCount - 1) / 2);
            for (int round = 0; round < 300; ++round) {
                const auto block = LetterSearchGame::deal(level, random);
                QCOMPARE(block.letters.size(), config.letterCount);
                // The target appears exactly once; the set check on the next line then rules out
                // any repeated letter.
                QCOMPARE(block.letters.count(block.target), 1);
                // A set drops duplicates, so its size equals letterCount only when every dealt
                // letter is distinct.
                QCOMPARE(QSet<QString>(block.letters.begin(), block.letters.end()).size(), config.letterCount);
                // The target is a single uppercase ASCII letter.
                QVERIFY(block.target.size() == 1 && block.target[0] >= 'A' && block.target[0] <= 'Z');
                // The look-alikes of the target's row come first, as many as the level allows.
                for (const QString& alike : LetterSearchGame::lookAlikeRow(block.target).mid(0, similar))
                    QVERIFY2(block.letters.contains(alike), qPrintable(block.target + " lacks " + alike));
            }
        }
    }

    void lookAlikes_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("first");
        // Each row gives a target, how many look-alikes to ask for, and the fixed prefix they must
        // start with; for B the six asked exceed the four fixed ones, and K has no fixed prefix at
        // all.
        QTest::newRow("O at level 1") << "O" << 2 << QStringList{"Q", "D"};
        QTest::newRow("S with digits") << "S" << 4 << QStringList{"5", "Z", "2", "3"};
        QTest::newRow("B beyond its row") << "B" << 6 << QStringList{"8", "R", "P", "3"};
        QTest::newRow("K has no row") << "K" << 4 << QStringList{};
    }
    void lookAlikes()
    {
        QFETCH(QString, target);
        QFETCH(int, count);
        QFETCH(QStringList, first);
        std::mt19937 random{std::random_device{}()};
        // The letters past the fixed prefix are random, so many rounds are drawn to check them.
        for (int round = 0; round < 200; ++round) {
            const QStringList alike = LetterSearchGame::generateSimilarLetters(target, count, random);
            QCOMPARE(alike.size(), count);
            // Only the fixed prefix is compared; for K this is the empty list, so any order
            // passes.
            QCOMPARE(alike.mid(0, first.size()), first);
            QVERIFY(!alike.contains(target));
            // A set drops duplicates, so its size equals count only when every look-alike is
            // distinct.
            QCOMPARE(QSet<QString>(alike.begin(), alike.end()).size(), count);
        }
    }

    void theBlockIsLaidOutOnTheCanvas()
    {
        // Only opened, not started: the block is already dealt and laid out behind the tutorial
        // card.
        Played played;
        QVERIFY(played.open());
        // Level 1 deals a 3 × 3 block of 9 letters.
        QCOMPARE(played.game().letters.size(), size_t(9));
        QCOMPARE(played.screen->targetLine()->text(), QStringLiteral("找到字母：") + played.game().targetLetter);
        QCOMPARE(played.screen->targetLine()->style().textColor, QColor::fromRgba(0xFFF44336));
        QCOMPARE(played.screen->targetLine()->style().strokeColor, QColor(Qt::white));
        // The target line's top sits 24 pixels below the screen's top.
        QCOMPARE(played.screen->targetLine()->mapTo(played.screen, QPoint(0, 0)).y(), 24);
        // At 1200 × 750 a 3 × 3 block has a pitch of 150 from (375, 150) and boxes of 135.
        const auto& first = *played.game().letters.front();
        // Columns fall at 375, 525 and 675; the last letter at x 675 puts it in the third column.
        QCOMPARE(first.position().x(), 375.0);
        QCOMPARE(first.position().y(), 150.0);
        QCOMPARE(first.size().x(), 135.0);
        QCOMPARE(played.game().letters.back()->position().x(), 675.0);
        // The glyph is black on the raster and fills the middle of its box.
        QImage frame(played.screen->size(), QImage::Format_ARGB32_Premultiplied);
        played.screen->gameView()->render(&frame);
        int dark = 0;
        for (int y = 150; y < 285; ++y)
            for (int x = 375; x < 510; ++x)
                dark += qGray(frame.pixel(x, y)) < 8;
        QVERIFY2(dark > 800, qPrintable(QString::number(dark)));
        // Taps wait for the start.
        played.window.sound.played.clear();
        // Before the start, a click on the target plays no sound.
        played.window.clickCanvas(played.centreOf(played.target()));
        QVERIFY(played.window.sound.played.isEmpty());
    }

    void edges_data()
    {
        // Offsets count from (375, 150); a box covers 0 to 135 on both axes, and from 136 on lies
        // the 15-pixel gap before the next box.
        QTest::addColumn<QPointF>("offset"); // from the top-left corner of the first letter
        QTest::addColumn<bool>("hits");
        QTest::newRow("top left corner") << QPointF(0, 0) << true;
        QTest::newRow("right edge") << QPointF(135, 60) << true;
        QTest::newRow("bottom edge") << QPointF(60, 135) << true;
        QTest::newRow("gap to the right") << QPointF(136, 60) << false;
        QTest::newRow("gap below") << QPointF(60, 140) << false;
        QTest::newRow("left of the block") << QPointF(-1, 60) << false;
    }
    void edges()
    {
        QFETCH(QPointF, offset);
        QFETCH(bool, hits);
        Played played;
        QVERIFY(played.start());
        const auto& first = *played.game().letters.front();
        // The first letter may or may not be the target, so the expected outcome is worked out on
        // each run.
        const bool isTarget = first.letter == played.game().targetLetter;
        played.window.sound.played.clear();
        played.window.clickCanvas(QPointF(375, 150) + offset);
        QStringList expected;
        if (hits)
            expected << (isTarget ? "success" : "failed");
        QCOMPARE(played.window.sound.played, expected);
        // A wrong hit costs 5 of the 3600 time units and a hit on the target moves level 1 to 2; a
        // click in a gap changes neither.
        QCOMPARE(played.game().timeLeft, hits && !isTarget ? 3595 : 3600);
        QCOMPARE(played.game().level, hits && isTarget ? 2 : 1);
    }

    void twoQuickTapsOnTheTargetSkipALevel()
    {
        Played played;
        QVERIFY(played.start());
        const QPointF target = played.centreOf(played.target());
        played.window.clickCanvas(target);
        // The next block waits a second; 450 ms in, the old block is still there, so the same
        // point hits the target again.
        played.advance(450); // within the second before the next block
        played.window.clickCanvas(target);
        // Both taps count: level 1 goes to 3 and two success sounds play.
        QCOMPARE(played.game().level, 3);
        QCOMPARE(played.window.sound.played, (QStringList{"success", "success"}));
        QCOMPARE(played.game().letters.size(), size_t(9));
        // 450 + 550 = 1000 ms ends the wait, and the level-3 block of 25 letters is dealt,
        // skipping level 2's 16.
        played.advance(550);
        QCOMPARE(played.game().letters.size(), size_t(25));
        // Hits on the target cost no time.
        QCOMPARE(played.game().timeLeft, 3600);
    }

    // 3600 units at 5 a wrong tap: the 720th ends the game, with no dialog,
    // and the letters go half a second later.
    void theBudgetEndsOnThe720thWrongTap()
    {
        Played played;
        QVERIFY(played.start());
        const auto [one, other] = played.twoWrongLetters();
        // 719 taps alternate between the two wrong letters: 719 × 5 = 3595 units spent, leaving 5.
        for (int tap = 1; tap < 720; ++tap)
            played.window.clickCanvas(tap % 2 ? one : other);
        QCOMPARE(played.game().timeLeft, 5);
        QVERIFY(played.game().isPlaying);
        // The 720th wrong tap brings the budget to 0 and ends play.
        played.window.clickCanvas(other);
        QCOMPARE(played.game().timeLeft, 0);
        QVERIFY(!played.game().isPlaying);
        QVERIFY(!played.screen->playing());
        QCOMPARE(played.window.sound.played.count("failed"), 720);
        // After the end taps play nothing: the sound count stays at 720.
        played.window.clickCanvas(one);
        QCOMPARE(played.window.sound.played.size(), 720);
        QCOMPARE(played.game().letters.size(), size_t(9));
        // The letters stay until 500 ms after the end: still 9 at 499, gone at 500.
        played.advance(499);
        QCOMPARE(played.game().letters.size(), size_t(9));
        played.advance(1);
        QVERIFY(played.game().letters.empty());
        // A frame must be drawn before the view drops the letter components.
        played.window.frame();
        QCOMPARE(played.mountedLetters(), 0);
        QVERIFY(!played.window.slotCard());
        QVERIFY(!played.window.card(kTutorialLine));
        // The target line still names the last target after the letters are gone.
        QCOMPARE(played.screen->targetLine()->text(), QStringLiteral("找到字母：") + played.game().targetLetter);
    }

    void aGameStartedWithinTheRemovalKeepsItsBlock()
    {
        Played played;
        QVERIFY(played.start());
        // Leaving only 5 units means the next wrong tap ends the game and starts the 500 ms
        // removal.
        played.game().timeLeft = 5;
        played.window.clickCanvas(played.twoWrongLetters().first);
        QVERIFY(!played.game().isPlaying);
        kittest::clickCentreOf(played.screen->helpButton());
        QTRY_VERIFY_WITH_TIMEOUT(played.window.card(kTutorialLine), kittest::kHangGuardMs);
        // After the end the tutorial card offers only the start button.
        QCOMPARE(played.window.buttonsOf(kTutorialLine), QStringList{"开始训练"});
        QVERIFY(played.window.press(kTutorialLine, QStringLiteral("开始训练")));
        QVERIFY(played.game().isPlaying);
        // 700 ms passes the 500 ms removal of the old game; the new game's block must survive it,
        // dealt and mounted, with the budget untouched.
        played.advance(700);
        played.window.frame();
        QCOMPARE(played.game().letters.size(), size_t(9));
        QCOMPARE(played.mountedLetters(), 9);
        QCOMPARE(played.game().timeLeft, 3600);
    }

    void theInstructionsDuringPlay()
    {
        Played played;
        QVERIFY(played.start());
        // A hit on the target and a full second of waiting bring the level-2 block of 16 letters.
        played.window.clickCanvas(played.centreOf(played.target()));
        played.advance(1000);
        QCOMPARE(played.game().letters.size(), size_t(16));
        played.window.clickCanvas(played.twoWrongLetters().first);
        kittest::clickCentreOf(played.screen->helpButton());
        QTRY_VERIFY_WITH_TIMEOUT(played.window.card(kTutorialLine), kittest::kHangGuardMs);
        // During play the card offers restart and continue instead of start.
        QCOMPARE(played.window.buttonsOf(kTutorialLine), (QStringList{"重新开始", "继续训练"}));
        QVERIFY(played.window.press(kTutorialLine, QStringLiteral("继续训练")));
        QTRY_VERIFY_WITH_TIMEOUT(!played.window.card(kTutorialLine), kittest::kHangGuardMs);
        QCOMPARE(played.game().level, 2);
        // Continuing keeps level 2 and the 5 units spent on the wrong tap.
        QCOMPARE(played.game().timeLeft, 3595);
        kittest::clickCentreOf(played.screen->helpButton());
        QTRY_VERIFY_WITH_TIMEOUT(played.window.card(kTutorialLine), kittest::kHangGuardMs);
        // Restarting returns to level 1, the full budget and a 9-letter block.
        QVERIFY(played.window.press(kTutorialLine, QStringLiteral("重新开始")));
        QCOMPARE(played.game().level, 1);
        QCOMPARE(played.game().timeLeft, 3600);
        QCOMPARE(played.game().letters.size(), size_t(9));
        // After the restart the game view gets the focus back.
        QTRY_VERIFY_WITH_TIMEOUT(played.screen->gameView()->hasFocus(), kittest::kHangGuardMs);
    }
};

QTEST_MAIN(TestLetterSearch)
#include "test_letter_search.moc"
