// The fruit match-three game through its real screen, on boards the test lays
// out: real presses into the game view, the tiles' glide moved by update(dt),
// the waits on the game's clock, which the test moves itself.

#define QTEST_QPA_MOUSE_HANDLING

#include "games/kit/firework_component.h"
#include "games/visual_skills/animal_link/animal_link_widget.h"
#include "support/hang_guard.h"
#include "visual_skills_fixture.h"

#include <QtTest>

using animal_link::AnimalLinkGame;
using animal_link::AnimalLinkWidget;
using animal_link::AnimalType;
using animal_link::Board;
using animal_link::TilePtr;

namespace {

// Fruit (r + 2c) mod 5: no run anywhere, and no swap makes one.
const QStringList kStuck = {"02413024", "13024130", "24130241", "30241302",
                            "41302413", "02413024", "13024130", "24130241"};
// Swapping (3, 2) with (4, 2) makes five 0s in row 4.
const QStringList kFive = {"02413024", "13024130", "24130241", "30041302",
                           "00300413", "02413024", "13024130", "24130241"};
// Swapping (2, 1) with (2, 2) makes an L of 3s with its corner at (2, 2).
const QStringList kEll = {"02413024", "13024130", "23133241", "30341302",
                          "41302413", "02413024", "13024130", "24130241"};
// Swapping (5, 2) with (6, 2) clears three 0s in row 6; the column falls and
// makes three 3s in row 6 again.
const QStringList kCascade = {"02413024", "13024130", "24130241", "30241302",
                              "41302413", "03013024", "00334130", "24130241"};

struct Link : visualskillstest::Played<AnimalLinkWidget> {
    explicit Link(QSize size = {1280, 720}) : Played(size) {}
    bool open() { return Played::open({.seed = 5}); }
    // Opens the screen, lays out `rows` and starts from the instructions.
    bool start(const QStringList& rows)
    {
        if (!open() || !QTest::qWaitFor([this] { return card() != nullptr; }, kittest::kHangGuardMs))
            return false;
        setBoard(rows);
        return pressCard(QStringLiteral("开始训练"));
    }
    void setBoard(const QStringList& rows)
    {
        for (int r = 0; r < Board::kSide; ++r)
            for (int c = 0; c < Board::kSide; ++c)
                board().placeTile(r, c, AnimalType(rows[r][c].digitValue()));
        step(0);
    }
    Board& board() const { return *game().board; }
    TilePtr at(int row, int column) const { return board().grid[row][column]; }
    QPointF centreOf(int row, int column) const
    {
        const pyrix::Vec2 p = board().getPositionForCell(row, column);
        return {p.x(), p.y()};
    }
    void tap(int row, int column) { click(centreOf(row, column)); }
    // Millisecond steps of frames and clock until `done` or `ms` have passed; the time taken.
    int until(const std::function<bool()>& done, int ms = 3000)
    {
        for (int t = 0; t < ms; ++t) {
            if (done())
                return t;
            game().update(0.001);
            advance(1);
        }
        return -1;
    }
    int bursts() const
    {
        int count = 0;
        for (int i = 0; i < board().children().size(); ++i)
            count += dynamic_cast<FireworkEffect*>(&board().children().at(i)) != nullptr;
        return count;
    }
    QString rowTypes(int row) const
    {
        QString text;
        for (int c = 0; c < Board::kSide; ++c)
            text += at(row, c) ? QString::number(int(at(row, c)->type)) : QStringLiteral(".");
        return text;
    }
    int successes() const { return int(window.sound.played.count(QStringLiteral("success"))); }
};

} // namespace

class TestAnimalLink : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theBoardIsLaidOutInTheMiddle()
    {
        Link link;
        QVERIFY(link.open());
        // Cells of min(W, H) / 10, the board centred, tiles 0.8 of a cell.
        QCOMPARE(link.board().cellSize, 72.0);
        QCOMPARE(link.board().left(), (1280 - 576) / 2.0);
        QCOMPARE(link.board().top(), (720 - 576) / 2.0);
        QCOMPARE(link.at(2, 5)->position(), pyrix::Vec2(352 + 5 * 72 + 36, 72 + 2 * 72 + 36));
        QCOMPARE(link.at(2, 5)->size(), pyrix::Vec2(57.6, 57.6));
        QCOMPARE(toString(link.at(0, 0)->type).left(16), QStringLiteral("AnimalType.fruit"));
        // The five pictures are decoded once, and every tile shows one.
        QCOMPARE(link.game().pictures().decodes(), 5);
        for (auto& row : link.board().grid)
            for (const TilePtr& tile : row)
                QVERIFY(tile->image && !tile->image->isNull());
        // The instructions pause nothing, and taps wait for the start.
        QVERIFY(QTest::qWaitFor([&] { return link.card() != nullptr; }, kittest::kHangGuardMs));
        link.tap(0, 0);
        QVERIFY(!link.game().selectedTile);
    }

    void tapRules()
    {
        Link link;
        QVERIFY(link.start(kFive));
        QVERIFY(link.game().isPlaying && !link.game().isProcessing);
        link.played().clear();

        link.tap(0, 0);
        QCOMPARE(link.game().selectedTile, link.at(0, 0));
        QVERIFY(link.at(0, 0)->isSelected);
        QVERIFY(link.played().isEmpty());

        // The same tile again, a diagonal one and a far one: the low failure, and the selection moves.
        link.tap(0, 0);
        QCOMPARE(link.game().selectedTile, link.at(0, 0));
        QVERIFY(link.at(0, 0)->isSelected);
        link.tap(1, 1);
        QCOMPARE(link.game().selectedTile, link.at(1, 1));
        QVERIFY(!link.at(0, 0)->isSelected && link.at(1, 1)->isSelected);
        link.tap(5, 6);
        QCOMPARE(link.game().selectedTile, link.at(5, 6));
        QCOMPARE(link.played(), QStringList(3, QStringLiteral("failedLow")));

        // Outside the board nothing happens.
        link.click({100, 100});
        QCOMPARE(link.game().selectedTile, link.at(5, 6));

        // A neighbour whose swap makes no run: the move sound, the glide, the
        // low failure and the glide back.
        link.played().clear();
        const TilePtr first = link.at(5, 6);
        const TilePtr second = link.at(5, 7);
        link.tap(5, 7);
        QVERIFY(link.game().isProcessing);
        QVERIFY(!first->isSelected && !link.game().selectedTile);
        link.advance(0);
        QCOMPARE(link.played(), QStringList{QStringLiteral("move")});
        QCOMPARE(link.at(5, 7), first);
        // Taps are ignored while it runs.
        link.tap(0, 0);
        QVERIFY(!link.game().selectedTile);
        QVERIFY(link.until([&] { return !link.game().isProcessing; }) > 0);
        QCOMPARE(link.played(), (QStringList{QStringLiteral("move"), QStringLiteral("failedLow")}));
        QCOMPARE(link.at(5, 6), first);
        QCOMPARE(link.at(5, 7), second);
        QCOMPARE(first->position(), pyrix::Vec2(link.centreOf(5, 6).x(), link.centreOf(5, 6).y()));
        QCOMPARE(first->gridPosition, pyrix::Vec2(6, 5));
    }

    void oneSwapClearsItsRunsOnce_data()
    {
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<QPoint>("from"); // (row, column)
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QList<QPoint>>("cleared");
        QTest::newRow("a row of five")
            << kFive << QPoint(3, 2) << QPoint(4, 2)
            << QList<QPoint>{{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}};
        QTest::newRow("an L sharing its corner")
            << kEll << QPoint(2, 1) << QPoint(2, 2)
            << QList<QPoint>{{2, 2}, {2, 3}, {2, 4}, {3, 2}, {4, 2}};
    }
    void oneSwapClearsItsRunsOnce()
    {
        QFETCH(QStringList, board);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QList<QPoint>, cleared);
        Link link;
        QVERIFY(link.start(board));
        link.played().clear();
        link.tap(from.x(), from.y());
        link.tap(to.x(), to.y());
        // The tiles that will make the runs, once the swap is done.
        std::vector<TilePtr> doomed;
        link.advance(0);
        for (const QPoint& cell : cleared)
            doomed.push_back(link.at(cell.x(), cell.y()));
        QVERIFY(link.until([&] { return link.successes() == 1; }) > 0);
        link.step(0);
        QCOMPARE(link.bursts(), int(cleared.size()));
        for (const TilePtr& tile : doomed)
            QVERIFY(!tile->isMounted());
        QCOMPARE(link.played(), (QStringList{QStringLiteral("move"), QStringLiteral("success")}));
    }

    void aCascadeWaitsAndSoundsInEveryPass()
    {
        Link link;
        QVERIFY(link.start(kCascade));
        link.tap(5, 2);
        link.tap(6, 2);
        link.advance(0);
        // Pass one: the swap lands, a 250-ms pause (seen within one 16-ms look), the clear.
        const int landed = link.until([&] { return !link.board().isAnyAnimalMoving(); });
        QVERIFY(landed >= 0);
        const int firstClear = link.until([&] { return link.successes() == 1; });
        QVERIFY2(firstClear >= 250 && firstClear <= 250 + Board::kPollMs, qPrintable(QString::number(firstClear)));
        // The three 0s are gone and the columns above fall at once: three 3s line up in row 6.
        QCOMPARE(link.rowTypes(6), QStringLiteral("03334130"));
        QVERIFY(link.board().isAnyAnimalMoving());
        const std::vector<TilePtr> second = {link.at(6, 1), link.at(6, 2), link.at(6, 3)};
        const int fallen = link.until([&] { return !link.board().isAnyAnimalMoving(); });
        QVERIFY(fallen > 0);
        QVERIFY(second[0]->isMounted());
        // Pass two clears them after its own pause, with its own sound.
        const int secondClear = link.until([&] { return link.successes() == 2; });
        QVERIFY2(secondClear >= 250 && secondClear <= 250 + Board::kPollMs, qPrintable(QString::number(secondClear)));
        link.step(0);
        for (const TilePtr& tile : second)
            QVERIFY(!tile->isMounted());

        // The restart button is ignored while the cascade runs.
        const auto* before = &link.board();
        QVERIFY(link.game().isProcessing);
        kittest::clickCentreOf(link.screen->restartButton());
        QCOMPARE(&link.board(), before);
        QVERIFY(link.until([&] { return !link.game().isProcessing; }, 20000) >= 0);
        kittest::clickCentreOf(link.screen->restartButton());
        QVERIFY(&link.board() != before || link.game().isProcessing);
    }

    void aStuckBoardEndsAtTheStart()
    {
        Link link;
        QVERIFY(link.start(kStuck));
        QVERIFY(!link.game().isPlaying);
        QVERIFY(link.card());
        QCOMPARE(link.card()->title(), QStringLiteral("训练结束"));
        QCOMPARE(*link.card()->message(), QStringLiteral("训练结束\n无法形成新的消除"));
        QCOMPARE(link.cardButtons(), QStringList{QStringLiteral("重新开始")});
        const auto* stuck = &link.board();
        QVERIFY(link.pressCard(QStringLiteral("重新开始")));
        link.step(0);
        QVERIFY(&link.board() != stuck);
        QVERIFY(link.game().isPlaying);
    }

    void aTapAfterAResizeMeansTheTileDrawnThere()
    {
        Link link;
        QVERIFY(link.start(kFive));
        link.window.window.resize(1100, 640);
        link.window.navigator->setGeometry(link.window.window.rect());
        QTRY_COMPARE_WITH_TIMEOUT(link.screen->gameView()->size(), QSize(1100, 640), kittest::kHangGuardMs);
        link.step(0);
        // The cell stays 72 px; the board and every tile move to the new middle.
        QCOMPARE(link.board().cellSize, 72.0);
        QCOMPARE(link.board().left(), (1100 - 576) / 2.0);
        const TilePtr tile = link.at(3, 4);
        QCOMPARE(tile->position(), pyrix::Vec2(link.centreOf(3, 4).x(), link.centreOf(3, 4).y()));
        link.click(link.centreOf(3, 4));
        QCOMPARE(link.game().selectedTile, tile);
    }

    void closingThePageMidCascadeLeavesNothingRunning()
    {
        // Real timers here: what the closed game left must not fire into freed memory.
        visualskillstest::Played<AnimalLinkWidget> link;
        QVERIFY(link.open({.seed = 3, .timers = visualskillstest::GameTimersClock::eventLoop}));
        AnimalLinkWidget* screen = link.screen.data();
        auto& window = link.window;
        QVERIFY(QTest::qWaitFor([&] { return !screen->overlay().isEmpty(); }, kittest::kHangGuardMs));
        for (int r = 0; r < Board::kSide; ++r)
            for (int c = 0; c < Board::kSide; ++c)
                screen->game().board->placeTile(r, c, AnimalType(kCascade[r][c].digitValue()));
        screen->game().update(0);
        screen->overlay().clear();
        screen->game().start();
        window.clickCanvas(QPointF(screen->game().board->getPositionForCell(5, 2).x(),
                                   screen->game().board->getPositionForCell(5, 2).y()));
        window.clickCanvas(QPointF(screen->game().board->getPositionForCell(6, 2).x(),
                                   screen->game().board->getPositionForCell(6, 2).y()));
        QVERIFY(screen->game().isProcessing);
        QVERIFY(screen->game().timers().pending() > 0);
        const int sounds = int(link.played().size());
        QPointer<AnimalLinkWidget> closed(screen);
        QVERIFY(window.navigator->closeRouteOf(screen));
        QTRY_VERIFY_WITH_TIMEOUT(!closed, kittest::kHangGuardMs);
        QTest::qWait(600);
        QCOMPARE(int(link.played().size()), sounds);
    }
};

QTEST_MAIN(TestAnimalLink)
#include "test_animal_link.moc"
