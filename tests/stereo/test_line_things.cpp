// "找匹配" on its real screen: the tile size, the deal, real clicks that match
// and mismatch, a level with its grid 500 ms later, the deal that waits for a
// paused game, a restart, a resize, and the pairs in both glasses.

#define QTEST_QPA_MOUSE_HANDLING
#include "games/binocular_vision/stereoscopic_view/line_things/line_things_widget.h"
#include "stereo_fixture.h"
#include "support/hang_guard.h"

#include <QLabel>
#include <QtTest>
#include <map>

using namespace line_things;
using Played = stereotest::Played<LineThingsWidget>;

namespace {

const QString kTutorialLine = QStringLiteral("3. 消除所有图形后进入下一关");

bool started(Played& played, const char* glasses = "redBlue")
{
    return played.open() && played.window.press(kTutorialLine, QStringLiteral("开始训练")) &&
           played.window.answerGlasses(glasses) && played.game().isPlaying;
}

std::vector<std::shared_ptr<ShapeTile>> tilesOf(const LineThingsGame& game)
{
    std::vector<std::shared_ptr<ShapeTile>> tiles;
    for (const auto& row : game.grid)
        for (const auto& tile : row)
            if (tile)
                tiles.push_back(tile);
    return tiles;
}

QPointF centreOf(const ShapeTile& tile)
{
    return {tile.position().x() + tile.size().x() / 2, tile.position().y() + tile.size().y() / 2};
}

int borders(LineThingsGame& game)
{
    int count = 0;
    for (int i = 0; i < game.children().size(); ++i)
        count += dynamic_cast<GridBorder*>(&game.children().at(i)) != nullptr;
    return count;
}

// Clears the grid by clicking every pair; the last click ends the level.
void clearByClicks(Played& played)
{
    LineThingsGame& game = played.game();
    while (true) {
        const auto tiles = tilesOf(game);
        if (tiles.empty())
            return;
        const auto mate = std::find_if(tiles.begin() + 1, tiles.end(),
                                       [&](const auto& tile) { return tile->matches(*tiles.front()); });
        QVERIFY(mate != tiles.end());
        played.window.clickCanvas(centreOf(*tiles.front()));
        played.window.clickCanvas(centreOf(**mate));
    }
}

} // namespace

class TestLineThings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tileSize_data()
    {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<double>("side");
        QTest::newRow("1280 × 720") << QSize(1280, 720) << 75.0;
        QTest::newRow("1024 × 500") << QSize(1024, 500) << 75.0;
        QTest::newRow("600 × 400") << QSize(600, 400) << (400 - 48) / 6.0;
    }
    void tileSize()
    {
        QFETCH(QSize, canvas);
        QFETCH(double, side);
        Played played(canvas);
        QVERIFY(played.open());
        LineThingsGame& game = played.game();
        QCOMPARE(game.tileSize, side);
        const double left = (canvas.width() - 6 * side) / 2;
        const double top = (canvas.height() - 6 * side) / 2;
        QCOMPARE(game.gridBorder->position().x(), left);
        QCOMPARE(game.gridBorder->position().y(), top);
        const ShapeTile& corner = *game.grid[5][5];
        QCOMPARE(corner.position().x(), left + 5 * side + 2);
        QCOMPARE(corner.position().y(), top + 5 * side + 2);
        QCOMPARE(corner.size().x(), side - 4);
    }

    // Every deal fills the 36 cells with an even number of each animal at
    // each separation, so every grid can be cleared; one border at a time.
    void everyDealCanBeCleared()
    {
        Played played;
        QVERIFY(played.open());
        LineThingsGame& game = played.game();
        for (int deal = 0; deal < 40; ++deal) {
            game.reset();
            played.window.frame();
            QCOMPARE(int(tilesOf(game).size()), 36);
            QCOMPARE(game.remainingPairs, 18);
            std::map<std::pair<int, double>, int> counts;
            for (const auto& tile : tilesOf(game))
                ++counts[{int(tile->animal), tile->separation}];
            for (const auto& [kind, count] : counts) {
                QVERIFY(count % 2 == 0);
                QVERIFY(count <= 4);
            }
            QCOMPARE(borders(game), 1);
        }
    }

    void clicksMatchAndMismatch()
    {
        Played played;
        QVERIFY(played.open());
        LineThingsGame& game = played.game();
        // Before the start, taps do nothing.
        played.window.clickCanvas(centreOf(*game.grid[0][0]));
        QVERIFY(!game.selectedTile);
        QVERIFY(played.window.press(kTutorialLine, QStringLiteral("开始训练")));
        QVERIFY(played.window.answerGlasses("redBlue"));
        const auto tiles = tilesOf(game);
        // One animal at both separations, and the first one's mate.
        std::shared_ptr<ShapeTile> first, sameAnimal, mate;
        for (const auto& a : tiles)
            for (const auto& b : tiles)
                if (!first && a->animal == b->animal && a->separation == 12 && b->separation == 5) {
                    first = a;
                    sameAnimal = b;
                }
        QVERIFY(first);
        for (const auto& tile : tiles)
            if (tile != sameAnimal && tile->matches(*sameAnimal))
                mate = tile;
        played.window.clickCanvas(centreOf(*first));
        QCOMPARE(game.selectedTile, first);
        QVERIFY(first->isSelected);
        // Same animal, other depth: the selection moves, silently.
        played.window.clickCanvas(centreOf(*sameAnimal));
        QCOMPARE(game.selectedTile, sameAnimal);
        QVERIFY(!first->isSelected);
        QVERIFY(played.window.sound.played.isEmpty());
        QCOMPARE(game.score, 0);
        // Tapped again, it is let go; the 2-px margin counts as its cell.
        played.window.clickCanvas(QPointF(sameAnimal->position().x() - 1, sameAnimal->position().y() - 1));
        QVERIFY(!game.selectedTile);
        played.window.clickCanvas(centreOf(*sameAnimal));
        played.window.clickCanvas(centreOf(*mate));
        played.window.frame();
        QCOMPARE(game.score, 10);
        QCOMPARE(played.screen->score(), 10);
        QCOMPARE(played.window.sound.played, QStringList{QStringLiteral("success")});
        QCOMPARE(game.remainingPairs, 17);
        QVERIFY(!sameAnimal->isMounted());
        QVERIFY(!mate->isMounted());
        // An emptied cell takes no taps.
        played.window.clickCanvas(centreOf(*mate));
        QVERIFY(!game.selectedTile);
        // Outside the grid nothing happens.
        played.window.clickCanvas(QPointF(200, 360));
        QVERIFY(!game.selectedTile);
    }

    void levelDealsANewGridLater()
    {
        Played played;
        QVERIFY(started(played));
        LineThingsGame& game = played.game();
        clearByClicks(played);
        QCOMPARE(game.score, 180);
        QCOMPARE(game.level, 2);
        QCOMPARE(played.screen->levelLabel()->text(), QStringLiteral("关卡\n2"));
        QVERIFY(tilesOf(game).empty());
        played.run(0.45, 0.05);
        QVERIFY(tilesOf(game).empty());
        played.run(0.1, 0.05);
        QCOMPARE(int(tilesOf(game).size()), 36);
        played.window.frame();
        QCOMPARE(borders(game), 1);
        played.window.clickCanvas(centreOf(*game.grid[2][2]));
        QVERIFY(game.selectedTile);
    }

    // Help opened within the wait: the new grid comes when play resumes.
    void dealWaitsForPlay()
    {
        Played played;
        QVERIFY(started(played));
        LineThingsGame& game = played.game();
        clearByClicks(played);
        played.run(0.2, 0.05);
        kittest::clickCentreOf(played.screen->helpButton());
        played.run(2, 0.05);
        QVERIFY(tilesOf(game).empty());
        QVERIFY(played.window.press(kTutorialLine, QStringLiteral("继续训练")));
        QVERIFY(game.isPlaying);
        QCOMPARE(int(tilesOf(game).size()), 36);
        QCOMPARE(game.level, 2);
    }

    // "重新开始" within the wait: level 1, one new grid, nothing dealt later.
    void restartCancelsTheDeal()
    {
        Played played;
        QVERIFY(started(played));
        LineThingsGame& game = played.game();
        clearByClicks(played);
        kittest::clickCentreOf(played.screen->helpButton());
        QVERIFY(played.window.press(kTutorialLine, QStringLiteral("重新开始")));
        QVERIFY(played.window.answerGlasses("redBlue"));
        QCOMPARE(game.level, 1);
        QCOMPARE(game.score, 0);
        QCOMPARE(played.screen->levelLabel()->text(), QStringLiteral("关卡\n1"));
        const auto dealt = tilesOf(game);
        QCOMPARE(int(dealt.size()), 36);
        played.run(1, 0.05);
        QCOMPARE(tilesOf(game), dealt);
        played.window.frame();
        QCOMPARE(borders(game), 1);
    }

    // After a resize the grid is laid out again and a click means the tile under it.
    void resizeLaysTheGridOutAgain()
    {
        Played played;
        QVERIFY(started(played));
        LineThingsGame& game = played.game();
        played.window.window.resize(700, 400);
        played.window.navigator->setGeometry(played.window.window.rect());
        QTRY_COMPARE_WITH_TIMEOUT(game.size().y(), 400.0, kittest::kHangGuardMs);
        QCOMPARE(game.tileSize, (400 - 48) / 6.0);
        const ShapeTile& tile = *game.grid[3][4];
        QCOMPARE(tile.position().x(), (700 - 6 * game.tileSize) / 2 + 4 * game.tileSize + 2);
        QCOMPARE(tile.size().x(), game.tileSize - 4);
        QCOMPARE(game.gridBorder->size().x(), 6 * game.tileSize);
        played.window.clickCanvas(centreOf(tile));
        QCOMPARE(game.selectedTile.get(), &tile);
    }

    // The left lens's colour on the left, in the first grid already.
    void pairsFollowTheGlasses_data()
    {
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
        QVERIFY(started(played, glasses.toLatin1().constData()));
        LineThingsGame& game = played.game();
        const QImage frame = stereotest::renderGame(game);
        for (const auto& tile : tilesOf(game)) {
            const QRect area = QRectF(tile->position().x(), tile->position().y(), 71, 71).toAlignedRect();
            const double measured = stereotest::measuredDisparity(frame, area, firstIsRed);
            QVERIFY2(std::abs(measured - tile->separation) < 0.6,
                     qPrintable(QStringLiteral("%1 at %2: %3").arg(tile->animal.path()).arg(tile->separation).arg(measured)));
        }
        // Cut to the tile: nothing of a copy in the 2-px margin between tiles.
        const ShapeTile& tile = *game.grid[1][1];
        for (int y = 0; y < 71; y += 5)
            QCOMPARE(frame.pixel(int(tile.position().x()) - 1, int(tile.position().y()) + y) & 0xFFFFFF,
                     stereotest::kMagenta & 0xFFFFFF);
    }
};

QTEST_MAIN(TestLineThings)
#include "test_line_things.moc"
