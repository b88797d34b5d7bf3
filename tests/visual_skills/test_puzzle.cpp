// The jigsaw puzzle through its real screen: real drags into the game view,
// delays on the game's manual clock, pixels of the rendered tiles.

#define QTEST_QPA_MOUSE_HANDLING

#include "common/utils/asset_bundle.h"
#include "games/kit/firework_component.h"
#include "games/visual_skills/puzzle/puzzle_widget.h"
#include "support/hang_guard.h"
#include "visual_skills_fixture.h"

#include <QLabel>
#include <QtTest>

using puzzle::PiecePtr;
using puzzle::PuzzleGame;
using puzzle::PuzzlePiece;
using puzzle::PuzzleWidget;

namespace {

// The tutorial's first line. window.card() and window.press() look up the instruction card by this
// text.
const QString kTutorial = QStringLiteral("1. 参考右上角的完整图片");

// The fixture always opens with seed 11, so the image and the scattered tiles repeat from run to
// run.
struct Puzzle : visualskillstest::Played<PuzzleWidget> {
    bool open() { return Played::open({.seed = 11}); }

    // Opens the screen, waits for the tutorial card, and presses "开始训练". It then lets a zero-time
    // step pass, lays the tiles apart and waits for the card to close. It returns false at the
    // first step that fails.
    bool begin()
    {
        if (!open() || !QTest::qWaitFor([this] { return window.card(kTutorial) != nullptr; }, kittest::kHangGuardMs))
            return false;
        if (!window.press(kTutorial, QStringLiteral("开始训练")))
            return false;
        step(0);
        spread();
        return QTest::qWaitFor([this] { return window.card(kTutorial) == nullptr; }, kittest::kHangGuardMs);
    }
    // The tiles lie scattered over each other; the tests first lay them side
    // by side, none of them near its place, so that a grip takes the tile meant.
    void spread()
    {
        // o is the tile's width, and it is used for both axes. Slots start at (0, 0) and lie o + 4
        // apart. With 288 px tiles, a row holds x 0, 292, 584 and 876, and the next slot at 1168
        // fails the 1280 test. Any slot within 40 px of a tile's target is skipped, so no spread
        // tile snaps on the first grip.
        const double o = game().pieces.front()->size().x();
        std::size_t next = 0;
        for (double y = 0; y + o / 2 < 720 && next < game().pieces.size(); y += o + 4) {
            for (double x = 0; x + o / 2 < 1280 && next < game().pieces.size(); x += o + 4) {
                const pyrix::Vec2 slot(x, y);
                const bool nearAPlace = std::any_of(game().pieces.begin(), game().pieces.end(), [&](const PiecePtr& p) {
                    return p->targetPosition.distanceTo(slot) < 40;
                });
                if (!nearAPlace)
                    game().pieces[next++]->setPosition(slot);
            }
        }
        // Every tile must have found a slot. Otherwise the tiles left on the heap could still
        // overlap.
        QVERIFY(next == game().pieces.size());
    }
    // Drags a tile by its middle so that its top-left corner ends at `to`.
    // The tile is first put on whole pixels, so the drag lands exactly.
    void dragPiece(const PiecePtr& piece, pyrix::Vec2 to)
    {
        // Rounding first makes the pointer's whole-pixel offset equal to the distance still to
        // travel.
        piece->setPosition(pyrix::Vec2(std::round(piece->position().x()), std::round(piece->position().y())));
        const QPointF grip(piece->position().x() + piece->size().x() / 2, piece->position().y() + piece->size().y() / 2);
        // The pointer moves by exactly `to` minus the tile's top-left corner, so the corner lands
        // on `to`. The step(0) that follows lets the game handle the release.
        drag(grip, grip + QPointF(to.x() - piece->position().x(), to.y() - piece->position().y()));
        step(0);
    }
    // Drags each tile onto its target, skipping index keepOut. The default size_t(-1) matches no
    // index, so every tile is placed.
    void solve(std::size_t keepOut = std::size_t(-1))
    {
        for (std::size_t i = 0; i < game().pieces.size(); ++i)
            if (i != keepOut)
                dragPiece(game().pieces[i], game().pieces[i]->targetPosition);
    }
};

QRgb borderPixel(const PiecePtr& piece)
{
    // The tile alone over black: the outer half of its 2-px border shows bare.
    QImage image(int(piece->size().x()) + 10, int(piece->size().y()) + 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    // The 5 px margin leaves room for the border's outer half beyond the tile's own edge.
    painter.translate(5, 5);
    piece->render(painter);
    painter.end();
    // x = 4 is one pixel left of the tile's edge at x = 5, taken at the tile's vertical middle.
    return image.pixel(4, 5 + int(piece->size().y()) / 2);
}

} // namespace

class TestPuzzle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theFirstPuzzleIsLaidOutAtLoad()
    {
        Puzzle puzzle;
        QVERIFY(puzzle.begin());
        PuzzleGame& game = puzzle.game();
        // The first puzzle is 2 × 2 with 288 px tiles, so the 576 px board is two tiles wide.
        QCOMPARE(game.gridSize, 2);
        QCOMPARE(game.pieces.size(), std::size_t(4));
        QVERIFY(PuzzleGame::imagePaths.contains(game.currentImagePath));
        // Board 576 px at (192, 72); the reference picture 172.8 px beside it.
        QCOMPARE(game.referenceImage->position(), pyrix::Vec2(192 + 576 + 20, 72));
        QCOMPARE(game.referenceImage->size().x(), std::min(0.4 * 576, 0.3 * 720));
        for (const PiecePtr& piece : game.pieces) {
            QCOMPARE(piece->size(), pyrix::Vec2(288, 288));
            QCOMPARE(piece->targetPosition,
                     pyrix::Vec2(192 + piece->gridPosition.x() * 288, 72 + piece->gridPosition.y() * 288));
            QVERIFY(!piece->image().isNull());
            QVERIFY(!piece->placed);
        }
        // One decode serves the reference and every tile.
        QCOMPARE(game.decodeCount(), 1);
        QVERIFY(!game.referenceImage->image().isNull());
        // A restart lays out a new puzzle with one more decode and again four tiles.
        kittest::clickCentreOf(puzzle.screen->restartButton());
        QCOMPARE(game.decodeCount(), 2);
        QCOMPARE(game.pieces.size(), std::size_t(4));
    }

    void aTileSnapsWithinTwentyPixels_data()
    {
        // Snapping needs a distance under 20 px. (12, 16) is exactly 20 away, so it stays where
        // dropped, just as 20 px straight right does.
        QTest::addColumn<QPointF>("shift");
        QTest::addColumn<bool>("snaps");
        QTest::newRow("19 px right") << QPointF(19, 0) << true;
        QTest::newRow("20 px right") << QPointF(20, 0) << false;
        QTest::newRow("19 px up") << QPointF(0, -19) << true;
        QTest::newRow("12 and 16: 20 px") << QPointF(12, 16) << false;
    }
    void aTileSnapsWithinTwentyPixels()
    {
        QFETCH(QPointF, shift);
        QFETCH(bool, snaps);
        const pyrix::Vec2 offset(shift.x(), shift.y());
        Puzzle puzzle;
        QVERIFY(puzzle.begin());
        const PiecePtr piece = puzzle.game().pieces.front();
        const pyrix::Vec2 target = piece->targetPosition;
        puzzle.dragPiece(piece, target + offset);
        QCOMPARE(piece->placed, snaps);
        QCOMPARE(piece->position(), snaps ? target : target + offset);
        // The "success" sound plays only when the tile snaps.
        QCOMPARE(puzzle.played(), snaps ? QStringList{QStringLiteral("success")} : QStringList{});
        // After the release the tile's draw priority is back to 0 and no tile is marked as
        // dragged.
        QCOMPARE(piece->priority(), 0);
        QVERIFY(!puzzle.game().draggedPiece);
    }

    void theBorderTellsAPlacedTile()
    {
        Puzzle puzzle;
        QVERIFY(puzzle.begin());
        const PiecePtr piece = puzzle.game().pieces.front();
        // White at 30 % over black, then the standard green at 30 %.
        QCOMPARE(borderPixel(piece), qRgb(77, 77, 77));
        puzzle.dragPiece(piece, piece->targetPosition);
        const QRgb green = borderPixel(piece);
        // Each channel may differ by 1 from the expected green, allowing for rounding in the
        // blend.
        QVERIFY(qAbs(qRed(green) - 23) <= 1 && qAbs(qGreen(green) - 53) <= 1 && qAbs(qBlue(green) - 24) <= 1);
    }

    void aPlacedTileDraggedOffUnsolves()
    {
        Puzzle puzzle;
        QVERIFY(puzzle.begin());
        PuzzleGame& game = puzzle.game();
        const PiecePtr moved = game.pieces[1];
        // Everything except tile 3 is placed, and tile 1 is the one taken off again below.
        puzzle.solve(3);
        QVERIFY(!game.isCompleted);
        // Off its place again: it keeps its mark, but the puzzle is not solved.
        puzzle.dragPiece(moved, pyrix::Vec2(1000, 500));
        QVERIFY(moved->placed);
        // Off its place, the tile still draws the placed border, the same as tile 0 on its target.
        QCOMPARE(borderPixel(moved), borderPixel(game.pieces[0]));
        // With tile 1 still off its place, placing the last open tile does not complete the
        // puzzle.
        puzzle.dragPiece(game.pieces[3], game.pieces[3]->targetPosition);
        QVERIFY(!game.isCompleted);
        // Sounds are cleared so that only the final placement's sounds are checked.
        puzzle.played().clear();
        puzzle.dragPiece(moved, moved->targetPosition);
        QVERIFY(game.isCompleted);
        QCOMPARE(puzzle.played(), (QStringList{QStringLiteral("success"), QStringLiteral("victory")}));
    }

    void aDragPicksTheLastTileThatHoldsThePoint()
    {
        Puzzle puzzle;
        QVERIFY(puzzle.begin());
        PuzzleGame& game = puzzle.game();
        const PiecePtr under = game.pieces[0];
        const PiecePtr over = game.pieces[2];
        // Tiles 1 and 3 are moved aside. The two 288 px tiles at (900, 300) and (1000, 350)
        // overlap, and the point (1000, 350) lies inside both.
        game.pieces[1]->setPosition({0, 0});
        game.pieces[3]->setPosition({0, 400});
        under->setPosition({900, 300});
        over->setPosition({1000, 350});
        // The point (1000, 350) is on the later tile's corner: edges count.
        puzzle.drag({1000, 350}, {1000, 450});
        puzzle.step(0);
        QCOMPARE(over->position(), pyrix::Vec2(1000, 450));
        QCOMPARE(under->position(), pyrix::Vec2(900, 300));
        // Mid-drag the tile is drawn above the others.
        puzzle.press({950, 320});
        QTest::mouseMove(puzzle.window.window.windowHandle(), puzzle.inWindow({960, 330}));
        QCOMPARE(under->priority(), 1);
        puzzle.release({960, 330});
        QCOMPARE(under->priority(), 0);
    }

    void theCardAfterASolve_data()
    {
        QTest::addColumn<int>("grid");
        QTest::addColumn<QStringList>("buttons");
        // Below 4 × 4 the card first offers the next grid size. At 4 × 4 it offers only "继续本难度".
        QTest::newRow("2 x 2") << 2 << QStringList{QStringLiteral("提高难度 (3x3)"), QStringLiteral("继续本难度")};
        QTest::newRow("4 x 4") << 4 << QStringList{QStringLiteral("继续本难度")};
    }
    void theCardAfterASolve()
    {
        QFETCH(int, grid);
        QFETCH(QStringList, buttons);
        Puzzle puzzle;
        QVERIFY(puzzle.begin());
        PuzzleGame& game = puzzle.game();
        while (game.gridSize < grid)
            game.increaseGridSize();
        // The new grid's tiles need a step and their own spread before drags can grip them one by
        // one.
        puzzle.step(0);
        puzzle.spread();
        QCOMPARE(game.pieces.size(), std::size_t(grid * grid));
        puzzle.solve();
        QVERIFY(game.isCompleted);

        // No drags once solved.
        const PiecePtr piece = game.pieces.front();
        // Once the puzzle is solved, dragging a tile leaves it on its target.
        puzzle.dragPiece(piece, pyrix::Vec2(1000, 600));
        QCOMPARE(piece->position(), piece->targetPosition);

        // The card appears exactly kCardDelayMs after the solve: one millisecond earlier there is
        // none.
        puzzle.advance(PuzzleWidget::kCardDelayMs - 1);
        QVERIFY(!puzzle.card());
        puzzle.advance(1);
        QVERIFY(puzzle.card());
        QCOMPARE(puzzle.card()->title(), QStringLiteral("太棒了！"));
        QCOMPARE(*puzzle.card()->message(), QStringLiteral("你已完成 %1x%1 拼图").arg(grid));
        QCOMPARE(puzzle.cardButtons(), buttons);

        QVERIFY(puzzle.pressCard(buttons.first()));
        QVERIFY(!puzzle.card() || !puzzle.card()->isVisible());
        // The first button raises the grid by one, up to 4. At 4, "继续本难度" keeps the grid size.
        QCOMPARE(game.gridSize, grid < 4 ? grid + 1 : 4);
        QVERIFY(!game.isCompleted);
        QCOMPARE(game.pieces.size(), std::size_t(game.gridSize * game.gridSize));
        // Each layout is decoded once. For grid 2: the first layout plus the 3 × 3 one make 2. For
        // grid 4: the first, the 3 × 3 and 4 × 4 grow steps, and the repeat after the card make 4.
        QCOMPARE(game.decodeCount(), grid == 2 ? 2 : 4);
    }

    // Every button of the card reads on one line, as wide as its text.
    void theCardsButtonsFitTheirText_data()
    {
        QTest::addColumn<int>("grid");
        QTest::newRow("2 x 2") << 2;
        QTest::newRow("3 x 3") << 3;
    }
    void theCardsButtonsFitTheirText()
    {
        QFETCH(int, grid);
        Puzzle puzzle;
        QVERIFY(puzzle.begin());
        while (puzzle.game().gridSize < grid)
            puzzle.game().increaseGridSize();
        puzzle.step(0);
        // Tiles are snapped directly and completion is checked directly, without drags, to reach
        // the card quickly.
        for (const PiecePtr& piece : puzzle.game().pieces)
            piece->snapToTarget();
        puzzle.game().checkCompletion();
        puzzle.advance(PuzzleWidget::kCardDelayMs);
        QVERIFY(puzzle.card());
        // The test waits until the card's layout has given the buttons a width before measuring
        // them.
        QTRY_VERIFY_WITH_TIMEOUT(puzzle.card()->buttons().front()->width() > 0, kittest::kHangGuardMs);
        QCOMPARE(int(puzzle.card()->buttons().size()), 2);
        for (QWidget* button : puzzle.card()->buttons()) {
            const auto* label = button->findChild<QLabel*>();
            // A single-character label in the same font gives the height of one line.
            QLabel oneLine(QStringLiteral("一"));
            oneLine.setFont(label->font());
            QVERIFY2(label->height() == oneLine.sizeHint().height(),
                     qPrintable(label->text() + QString::number(label->height())));
            QVERIFY2(label->width() >= QFontMetrics(label->font()).horizontalAdvance(label->text()),
                     qPrintable(label->text() + QString::number(label->width())));
            QVERIFY(button->geometry().contains(label->geometry()));
        }
    }

    void burstsComeThreeHundredMillisecondsApart()
    {
        Puzzle puzzle;
        QVERIFY(puzzle.begin());
        // The solve starts the bursts. Each later burst must appear exactly 300 ms after the
        // previous one: none at 299 ms, one more at 300 ms.
        puzzle.solve();
        const auto bursts = [&] {
            int count = 0;
            // Counts the game's children that are FireworkEffect instances.
            for (int i = 0; i < puzzle.game().children().size(); ++i)
                count += dynamic_cast<FireworkEffect*>(&puzzle.game().children().at(i)) != nullptr;
            return count;
        };
        puzzle.step(0);
        QCOMPARE(bursts(), 1);
        for (int i = 2; i <= PuzzleGame::kBursts; ++i) {
            puzzle.advance(299);
            puzzle.step(0);
            QCOMPARE(bursts(), i - 1);
            puzzle.advance(1);
            puzzle.step(0);
            QCOMPARE(bursts(), i);
        }
    }

    // Every picture is a real, opaque 768-px square whose sixteen tiles all
    // differ, and none is its own mirror image: each tile's place shows.
    void everyPictureShowsWhereItsTilesGo()
    {
        for (const QString& path : PuzzleGame::imagePaths) {
            // The stored bytes must begin with the RIFF container signature.
            QVERIFY2(AssetBundle::bytes(path).value_or(QByteArray()).startsWith("RIFF"), qPrintable(path));
            const QImage picture = AssetBundle::image(path).image;
            QCOMPARE(picture.size(), QSize(768, 768));
            // A picture is opaque when it has no alpha channel, or when its top-left pixel has
            // full alpha.
            QVERIFY(!picture.hasAlphaChannel() || picture.convertToFormat(QImage::Format_ARGB32).pixel(0, 0) >> 24 == 0xFF);
            QVERIFY(picture != picture.mirrored(true, false));
            QVERIFY(picture != picture.mirrored(false, true));
            std::vector<QImage> tiles;
            // The 768 px picture is cut into sixteen 192 px tiles, row by row.
            for (int j = 0; j < 4; ++j)
                for (int k = 0; k < 4; ++k)
                    tiles.push_back(picture.copy(k * 192, j * 192, 192, 192));
            for (std::size_t a = 0; a < tiles.size(); ++a) {
                // Some colour of its own: not a flat patch of the background.
                QSet<QRgb> colours;
                for (int y = 0; y < 192; y += 4)
                    for (int x = 0; x < 192; x += 4)
                        colours.insert(tiles[a].pixel(x, y) & 0xF0F0F0);
                QVERIFY2(colours.size() > 12, qPrintable(path + QString::number(colours.size())));
                // Every pair of tiles must differ, so no two tiles could swap places unnoticed.
                for (std::size_t b = a + 1; b < tiles.size(); ++b)
                    QVERIFY(tiles[a] != tiles[b]);
            }
        }
    }

    void theInstructionsStartNothing()
    {
        Puzzle puzzle;
        QVERIFY(puzzle.open());
        QVERIFY(QTest::qWaitFor([&] { return puzzle.window.card(kTutorial) != nullptr; }, kittest::kHangGuardMs));
        // The tiles are out before the dialog is answered.
        QCOMPARE(puzzle.game().pieces.size(), std::size_t(4));
        const auto before = puzzle.game().currentImagePath;
        QVERIFY(puzzle.window.press(kTutorial, QStringLiteral("开始训练")));
        // Answering the instructions keeps the picture already laid out and decodes nothing more.
        QCOMPARE(puzzle.game().currentImagePath, before);
        QCOMPARE(puzzle.game().decodeCount(), 1);
    }
};

QTEST_MAIN(TestPuzzle)
#include "test_puzzle.moc"
