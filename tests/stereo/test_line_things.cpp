// "找匹配" on its real screen: the tile size, the deal, real clicks that match
// and mismatch, a level with its grid 500 ms later, the deal that waits for a
// paused game, a restart, a resize, and the pairs in both glasses.

#define QTEST_QPA_MOUSE_HANDLING
#include "depth_fixture.h"
#include "games/binocular_vision/stereoscopic_view/line_things/line_things_widget.h"

#include <QLabel>
#include <QtTest>
#include <map>

using namespace line_things;
using Window = depthtest::ScreenWindow<LineThingsWidget>;

namespace {

const QString kTutorialLine = QStringLiteral("3. 消除所有图形后进入下一关");

bool started(Window& window, const char* glasses = "redBlue")
{
    return window.show() && window.press(kTutorialLine, QStringLiteral("开始训练")) &&
           window.answerGlasses(glasses) && window.screen->game().isPlaying;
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
void clearByClicks(Window& window)
{
    LineThingsGame& game = window.screen->game();
    while (true) {
        const auto tiles = tilesOf(game);
        if (tiles.empty())
            return;
        const auto mate = std::find_if(tiles.begin() + 1, tiles.end(),
                                       [&](const auto& tile) { return tile->matches(*tiles.front()); });
        QVERIFY(mate != tiles.end());
        window.clickCanvas(centreOf(*tiles.front()));
        window.clickCanvas(centreOf(**mate));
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
        Window window(canvas);
        QVERIFY(window.show());
        LineThingsGame& game = window.screen->game();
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
        Window window;
        QVERIFY(window.show());
        LineThingsGame& game = window.screen->game();
        for (int deal = 0; deal < 40; ++deal) {
            game.reset();
            window.frame();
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
        Window window;
        QVERIFY(window.show());
        LineThingsGame& game = window.screen->game();
        // Before the start, taps do nothing.
        window.clickCanvas(centreOf(*game.grid[0][0]));
        QVERIFY(!game.selectedTile);
        QVERIFY(window.press(kTutorialLine, QStringLiteral("开始训练")));
        QVERIFY(window.answerGlasses("redBlue"));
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
        window.clickCanvas(centreOf(*first));
        QCOMPARE(game.selectedTile, first);
        QVERIFY(first->isSelected);
        // Same animal, other depth: the selection moves, silently.
        window.clickCanvas(centreOf(*sameAnimal));
        QCOMPARE(game.selectedTile, sameAnimal);
        QVERIFY(!first->isSelected);
        QVERIFY(window.sound.played.isEmpty());
        QCOMPARE(game.score, 0);
        // Tapped again, it is let go; the 2-px margin counts as its cell.
        window.clickCanvas(QPointF(sameAnimal->position().x() - 1, sameAnimal->position().y() - 1));
        QVERIFY(!game.selectedTile);
        window.clickCanvas(centreOf(*sameAnimal));
        window.clickCanvas(centreOf(*mate));
        window.frame();
        QCOMPARE(game.score, 10);
        QCOMPARE(window.screen->score(), 10);
        QCOMPARE(window.sound.played, QStringList{QStringLiteral("success")});
        QCOMPARE(game.remainingPairs, 17);
        QVERIFY(!sameAnimal->isMounted());
        QVERIFY(!mate->isMounted());
        // An emptied cell takes no taps.
        window.clickCanvas(centreOf(*mate));
        QVERIFY(!game.selectedTile);
        // Outside the grid nothing happens.
        window.clickCanvas(QPointF(200, 360));
        QVERIFY(!game.selectedTile);
    }

    void levelDealsANewGridLater()
    {
        Window window;
        QVERIFY(started(window));
        LineThingsGame& game = window.screen->game();
        clearByClicks(window);
        QCOMPARE(game.score, 180);
        QCOMPARE(game.level, 2);
        QCOMPARE(window.screen->levelLabel()->text(), QStringLiteral("关卡\n2"));
        QVERIFY(tilesOf(game).empty());
        window.run(0.45, 0.05);
        QVERIFY(tilesOf(game).empty());
        window.run(0.1, 0.05);
        QCOMPARE(int(tilesOf(game).size()), 36);
        window.frame();
        QCOMPARE(borders(game), 1);
        window.clickCanvas(centreOf(*game.grid[2][2]));
        QVERIFY(game.selectedTile);
    }

    // Help opened within the wait: the new grid comes when play resumes.
    void dealWaitsForPlay()
    {
        Window window;
        QVERIFY(started(window));
        LineThingsGame& game = window.screen->game();
        clearByClicks(window);
        window.run(0.2, 0.05);
        kittest::clickCentreOf(window.screen->helpButton());
        window.run(2, 0.05);
        QVERIFY(tilesOf(game).empty());
        QVERIFY(window.press(kTutorialLine, QStringLiteral("继续训练")));
        QVERIFY(game.isPlaying);
        QCOMPARE(int(tilesOf(game).size()), 36);
        QCOMPARE(game.level, 2);
    }

    // "重新开始" within the wait: level 1, one new grid, nothing dealt later.
    void restartCancelsTheDeal()
    {
        Window window;
        QVERIFY(started(window));
        LineThingsGame& game = window.screen->game();
        clearByClicks(window);
        kittest::clickCentreOf(window.screen->helpButton());
        QVERIFY(window.press(kTutorialLine, QStringLiteral("重新开始")));
        QVERIFY(window.answerGlasses("redBlue"));
        QCOMPARE(game.level, 1);
        QCOMPARE(game.score, 0);
        QCOMPARE(window.screen->levelLabel()->text(), QStringLiteral("关卡\n1"));
        const auto dealt = tilesOf(game);
        QCOMPARE(int(dealt.size()), 36);
        window.run(1, 0.05);
        QCOMPARE(tilesOf(game), dealt);
        window.frame();
        QCOMPARE(borders(game), 1);
    }

    // After a resize the grid is laid out again and a click means the tile under it.
    void resizeLaysTheGridOutAgain()
    {
        Window window;
        QVERIFY(started(window));
        LineThingsGame& game = window.screen->game();
        window.window.resize(700, 400);
        window.navigator->setGeometry(window.window.rect());
        QTRY_COMPARE(game.size().y(), 400.0);
        QCOMPARE(game.tileSize, (400 - 48) / 6.0);
        const ShapeTile& tile = *game.grid[3][4];
        QCOMPARE(tile.position().x(), (700 - 6 * game.tileSize) / 2 + 4 * game.tileSize + 2);
        QCOMPARE(tile.size().x(), game.tileSize - 4);
        QCOMPARE(game.gridBorder->size().x(), 6 * game.tileSize);
        window.clickCanvas(centreOf(tile));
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
        Window window;
        QVERIFY(started(window, glasses.toLatin1().constData()));
        LineThingsGame& game = window.screen->game();
        const QImage frame = depthtest::renderGame(game);
        for (const auto& tile : tilesOf(game)) {
            const QRect area = QRectF(tile->position().x(), tile->position().y(), 71, 71).toAlignedRect();
            const double measured = depthtest::measuredDisparity(frame, area, firstIsRed);
            QVERIFY2(std::abs(measured - tile->separation) < 0.6,
                     qPrintable(QStringLiteral("%1 at %2: %3").arg(tile->animal.path()).arg(tile->separation).arg(measured)));
        }
        // Cut to the tile: nothing of a copy in the 2-px margin between tiles.
        const ShapeTile& tile = *game.grid[1][1];
        for (int y = 0; y < 71; y += 5)
            QCOMPARE(frame.pixel(int(tile.position().x()) - 1, int(tile.position().y()) + y) & 0xFFFFFF,
                     depthtest::kMagenta & 0xFFFFFF);
    }
};

QTEST_MAIN(TestLineThings)
#include "test_line_things.moc"
