// Spot the difference: layouts generated over many seeds, and the screen as a
// patient plays it, with real clicks into its game view, the rings and marks
// checked in the rendered pixels, and time moved through the game's update.

#define QTEST_QPA_MOUSE_HANDLING

#include "games/binocular_vision/simultaneously_view/find_difference/components/marks.h"
#include "games/binocular_vision/simultaneously_view/find_difference/find_difference_widget.h"
#include "simultaneous_fixture.h"
#include "support/hang_guard.h"

#include <QLabel>
#include <QtTest>

using find_difference::CircleEffect;
using find_difference::FindDifferenceCallbacks;
using find_difference::FindDifferenceGame;
using find_difference::FindDifferenceWidget;
using find_difference::GameElement;
using find_difference::WrongMarkEffect;

namespace {

// The fixture for the find-difference screen; its start passes one fixed seed (7 by default), so
// every test that uses it plays the same layout on each run.
struct Played : simultaneoustest::Played<FindDifferenceWidget> {
    bool start(quint32 seed = 7) { return simultaneoustest::Played<FindDifferenceWidget>::start({.seed = seed}); }

    // A difference is stored as the pair (i, i), the same index in both halves, so one linear
    // search of the list answers for the left and the right element together.
    bool isDifference(int i) const
    {
        const auto& all = game().differences;
        return std::find(all.begin(), all.end(), std::pair(i, i)) != all.end();
    }
    // Returns the lowest index that is not a difference, or -1 when every place differs; callers
    // use the result as an index unchecked, relying on the layout keeping at most half the places
    // as differences (the cap checked in layouts).
    int firstSame() const
    {
        for (int i = 0; i < game().elementCount; ++i)
            if (!isDifference(i))
                return i;
        return -1;
    }
    // Clicks 30 px right of and below the element's top-left corner, which is the centre of the
    // 60-wide element that layouts checks.
    void tap(const GameElement& element)
    {
        window.clickCanvas(QPointF(element.position().x() + 30, element.position().y() + 30));
    }
};

// Whether one of the pixels across the ring's left-most point is exactly `colour`.
bool ringAt(const QImage& frame, const GameElement& element, QRgb colour)
{
    // The ring's left-most point is taken 6 px left of the element's corner, on the row through
    // the element's centre (corner y + 30).
    const double left = element.position().x() - 6;
    const int y = int(element.position().y() + 30);
    // Five pixels, from two left to two right of that point, absorb rounding of the stroke; a
    // match must be exact in all four channels.
    for (int x = int(left) - 2; x <= int(left) + 2; ++x)
        if (frame.pixel(x, y) == colour)
            return true;
    return false;
}

} // namespace

class TestFindDifference : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Rows times columns per level: levels 1 and 2 share 6×4, and levels 7 and 12 share 8×8, so
    // the table stops growing by level 7.
    void layouts_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("level 1") << 1 << 6 << 4;
        QTest::newRow("level 2") << 2 << 6 << 4;
        QTest::newRow("level 3") << 3 << 6 << 6;
        QTest::newRow("level 6") << 6 << 8 << 6;
        QTest::newRow("level 7") << 7 << 8 << 8;
        QTest::newRow("level 12") << 12 << 8 << 8;
    }
    void layouts()
    {
        QFETCH(int, level);
        QFETCH(int, rows);
        QFETCH(int, columns);
        const int n = rows * columns;
        // For level 3, n = 36 and cap = 18, so a layout must hold between (18 + 1) / 2 = 9 and 18
        // differences.
        const int cap = n / 2;
        int toppedUp = 0;
        for (quint32 seed = 1; seed <= 300; ++seed) {
            int found = -1, total = -1;
            // The progress callback captures found and total by reference, so initializeGame must
            // report 0 of count itself, before any tap.
            auto shared = std::make_shared<FindDifferenceGame>(
                ScreenServices{.seed = seed},
                FindDifferenceCallbacks{.onProgressChanged = [&](int f, int t) { found = f, total = t; }});
            FindDifferenceGame& game = *shared;
            // On a 1280-wide canvas each half is 640 wide, which is the offset between a left
            // element and its right twin checked below.
            game.onGameResize({1280, 720});
            game.level = level;
            game.initializeGame();
            QCOMPARE(game.elementCount, n);
            QCOMPARE(int(game.leftElements.size()), n);
            QCOMPARE(int(game.rightElements.size()), n);
            const int count = int(game.differences.size());
            // The message shows the count when it falls outside the range; for level 1 (24 places,
            // cap 12) it must lie in 6..12.
            QVERIFY2(count >= (cap + 1) / 2 && count <= cap, qPrintable(QString::number(count)));
            QCOMPARE(found, 0);
            QCOMPARE(total, count);
            int reds = 0;
            for (int i = 0; i < n; ++i) {
                // A place is a difference exactly when its two halves show different pictures, and
                // each right picture must come from the shared picture set.
                const bool differs = std::find(game.differences.begin(), game.differences.end(), std::pair(i, i)) !=
                                     game.differences.end();
                const GameElement& left = *game.leftElements[i];
                const GameElement& right = *game.rightElements[i];
                QCOMPARE(differs, left.imagePath != right.imagePath);
                QVERIFY(FindDifferenceGame::pictures.contains(right.imagePath));
                QCOMPARE(right.position().x(), left.position().x() + 640);
                QCOMPARE(right.position().y(), left.position().y());
                QCOMPARE(right.size().x(), 60.0);
                // Counts red flags over both halves, so reds can range from 0 to 2n.
                reds += left.isRed + right.isRed;
            }
            // The shuffled colours are half red; a top-up only turns a place blue.
            QVERIFY(reds <= n && reds >= n - game.toppedUpDifferences);
            // Topped-up differences are the last toppedUpDifferences entries of the list, and the
            // right element of each must be blue.
            for (int t = count - game.toppedUpDifferences; t < count; ++t)
                QVERIFY(!game.rightElements[game.differences[t].first]->isRed);
            toppedUp += game.toppedUpDifferences;
        }
        QVERIFY(toppedUp > 0); // the table meets the top-up, not only the first pass
    }

    // The default level's 6×4 grid on a 1000×600 canvas: element 0 sits at 107.5 across, and
    // element 5 is row 1, column 1, which shows the elements are stored row by row, four to a row.
    void theGridSitsInItsHalves()
    {
        auto shared = std::make_shared<FindDifferenceGame>(ScreenServices{.seed = 3}, FindDifferenceCallbacks{});
        FindDifferenceGame& game = *shared;
        game.onGameResize({1000, 600});
        game.initializeGame();
        // Margin 100, pitch (500 − 200) / 4 = 75 across, (600 − 100) / 6 down.
        QCOMPARE(game.leftElements[0]->position().x(), 100 + 37.5 - 30);
        QCOMPARE(game.leftElements[0]->position().y(), 50 + 500.0 / 12 - 30);
        QCOMPARE(game.leftElements[5]->position().x(), 100 + 75 + 37.5 - 30);
        QCOMPARE(game.leftElements[5]->position().y(), 50 + 500.0 / 6 + 500.0 / 12 - 30);
    }

    void foundDifferencesAreRingedInBothHalves()
    {
        Played played;
        QVERIFY(played.start());
        // The first difference in the list; both of its halves are taken so the rings can be
        // checked on each side.
        const int i = played.game().differences.front().first;
        const GameElement& left = *played.game().leftElements[i];
        const GameElement& right = *played.game().rightElements[i];
        QImage before = played.rendered();
        // Before any tap neither ring shows: the left half rings in red and the right half in
        // blue.
        QVERIFY(!ringAt(before, left, 0xFFFF0000));
        QVERIFY(!ringAt(before, right, 0xFF0000FF));

        played.window.sound.played.clear();
        played.tap(right); // either half will do
        QCOMPARE(played.window.sound.played, QStringList{QStringLiteral("success")});
        // The progress label reads found over the total count of differences, 1 after one tap.
        QCOMPARE(played.screen->progressLabel()->text(),
                 QStringLiteral("进度\n1/%1").arg(played.game().differences.size()));
        // A frame runs before rendering so the rings added by the tap are drawn.
        played.window.frame();
        const QImage after = played.rendered();
        // Pure red and pure blue multiplied into magenta stay pure.
        QVERIFY(ringAt(after, left, 0xFFFF0000));
        QVERIFY(ringAt(after, right, 0xFF0000FF));

        // Found once, a second tap changes nothing.
        played.window.sound.played.clear();
        played.tap(left);
        QVERIFY(played.window.sound.played.isEmpty());
        // The repeated tap plays no sound and leaves one entry in foundDifferences.
        QCOMPARE(played.game().foundDifferences.size(), size_t(1));
    }

    // With 60 s at start, 10.2 s leaves 50 whole seconds and the penalty then leaves 45; 57 s
    // leaves 3, and the penalty stops at 0 and ends the round.
    void aWrongTapCostsFiveSecondsAtTheNextFrame_data()
    {
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<int>("remainingAfter");
        QTest::addColumn<bool>("ends");
        QTest::newRow("with time to spare") << 10.2 << 45 << false;
        QTest::newRow("with 3 s left") << 57.0 << 0 << true;
    }
    void aWrongTapCostsFiveSecondsAtTheNextFrame()
    {
        QFETCH(double, elapsed);
        QFETCH(int, remainingAfter);
        QFETCH(bool, ends);
        Played played;
        QVERIFY(played.start());
        played.game().update(elapsed);
        const int before = played.game().remainingSeconds;
        // A tap on a place that is not a difference is a wrong tap.
        const GameElement& element = *played.game().leftElements[played.firstSame()];
        played.window.sound.played.clear();
        played.tap(element);
        QCOMPARE(played.window.sound.played, QStringList{QStringLiteral("failed")});
        QCOMPARE(played.screen->statusValue(), QStringLiteral("错误! -5秒"));
        QCOMPARE(played.game().remainingSeconds, before); // not before the next frame
        // The mark, anchored by its corner on the element's, 1.2 times as large.
        const auto* mark = dynamic_cast<WrongMarkEffect*>(played.game().effects().back().get());
        QVERIFY(mark);
        QCOMPARE(mark->position().x(), element.position().x());
        QCOMPARE(mark->position().y(), element.position().y());
        QCOMPARE(mark->size().x(), 72.0);

        // One 60th of a second is enough for the next frame to apply the five-second penalty.
        played.game().update(1.0 / 60);
        QCOMPARE(played.game().remainingSeconds, remainingAfter);
        QCOMPARE(played.game().isPlaying, !ends);
        if (ends) {
            QCOMPARE(played.screen->statusValue(), QStringLiteral("时间到!"));
            QTRY_VERIFY_WITH_TIMEOUT(played.window.card(QStringLiteral("时间用完了，再接再厉！")),
                                     kittest::kHangGuardMs);
            // Restarting from the time-up card returns to level 1 with 60 s and no effects left.
            QVERIFY(played.window.press(QStringLiteral("时间用完了，再接再厉！"), QStringLiteral("重新开始")));
            QCOMPARE(played.game().level, 1);
            QVERIFY(played.game().isPlaying);
            QCOMPARE(played.game().remainingSeconds, 60);
            QVERIFY(played.game().effects().empty());
        }
    }

    // At 1/60 s a frame, the mark is still mounted after 75 frames (1.25 s) and gone after 78 (1.3
    // s).
    void theWrongMarkFadesAndLeaves()
    {
        Played played;
        QVERIFY(played.start());
        played.tap(*played.game().rightElements[played.firstSame()]);
        played.window.frame(); // the mark joins the tree
        // A shared copy keeps the mark alive after the game drops it, so isMounted can still be
        // asked.
        auto mark = played.game().effects().back();
        for (int i = 0; i < 75; ++i)
            played.game().update(1.0 / 60);
        QVERIFY(mark->isMounted());
        for (int i = 0; i < 3; ++i)
            played.game().update(1.0 / 60);
        QVERIFY(!mark->isMounted());
        // The next layout takes away what is left, that mark included, without complaint.
        played.game().reset();
        QVERIFY(played.game().effects().empty());
    }

    void findingAllOpensTheNextLevel()
    {
        Played played;
        QVERIFY(played.start());
        // 12.5 s played leaves 48 whole seconds, the value the result card's text shows.
        played.game().update(12.5);
        // The loop walks a copy, so it does not depend on the game's own list staying unchanged
        // while the taps are handled.
        const auto differences = played.game().differences;
        for (const auto& difference : differences)
            played.tap(*played.game().leftElements[difference.first]);
        // After the last find the round has stopped and the level has already gone up to 2.
        QVERIFY(!played.game().isPlaying);
        QCOMPARE(played.game().level, 2);
        QCOMPARE(played.screen->levelLabel()->text(), QStringLiteral("关卡\n2"));
        const QString content = QStringLiteral("剩余时间: 48秒");
        QTRY_VERIFY_WITH_TIMEOUT(played.window.card(content), kittest::kHangGuardMs);
        QCOMPARE(played.window.card(content)->findChild<QLabel*>(QStringLiteral("title"))->text(),
                 QStringLiteral("恭喜完成!"));
        // The next-level button starts a new round: 60 s again and progress back at 0 of the new
        // count.
        QVERIFY(played.window.press(content, QStringLiteral("下一关")));
        QVERIFY(played.game().isPlaying);
        QCOMPARE(played.game().remainingSeconds, 60);
        QCOMPARE(played.screen->progressLabel()->text(),
                 QStringLiteral("进度\n0/%1").arg(played.game().differences.size()));
        // Focus returns to the game view after the card closes; QTRY polls because focus may
        // arrive after the press returns.
        QTRY_VERIFY_WITH_TIMEOUT(played.screen->gameView()->hasFocus(), kittest::kHangGuardMs);
    }
};

QTEST_MAIN(TestFindDifference)
#include "test_find_difference.moc"
