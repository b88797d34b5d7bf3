// The stereopsis screens the way a patient meets them, with real clicks and
// keys in a window that holds the navigator: what opens after the first
// frame, what the instructions' "开始训练" starts, the cards and dialogs after
// answers, that the keys stay with the game view throughout, and what help
// does while a round's result is shown.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/utils/screen_height.h"
#include "games/binocular_vision/stereoscopic_view/depth_sort/depth_sort_widget.h"
#include "games/binocular_vision/stereoscopic_view/dynamic_dot/dynamic_dot_widget.h"
#include "games/binocular_vision/stereoscopic_view/e_direction_random_dot/e_direction_random_dot_widget.h"
#include "games/binocular_vision/stereoscopic_view/fruit_game/fruit_game_widget.h"
#include "games/binocular_vision/stereoscopic_view/jump_game/jump_game_widget.h"
#include "games/binocular_vision/stereoscopic_view/line_things/line_things_widget.h"
#include "games/binocular_vision/stereoscopic_view/link_game/link_game_widget.h"
#include "games/binocular_vision/stereoscopic_view/marble_link/marble_link_widget.h"
#include "games/binocular_vision/stereoscopic_view/random_dot/random_dot_widget.h"
#include "games/kit/overlay_message.h"
#include "games/kit/setting_dialog/sv_setting_dialog.h"
#include "stereo_fixture.h"
#include "support/hang_guard.h"
#include "support/recording_gate.h"

#include <QAbstractButton>
#include <QThreadPool>
#include <QtTest>
#include <functional>

using kittest::clickCentreOf;
using kittest::hasLabel;
using stereotest::Played;

namespace {

constexpr QSize kWindow{900, 600};

// Text of the instructions card for most screens, and the key by which every lookup finds that
// card. The fruit and jump screens use their own line. If the instruction text changes, each wait
// on this card times out instead of failing plainly.
const QString kTutorialLine = QStringLiteral("训练前，请配戴好红蓝眼镜");

// Returns the first visible OverlayMessage among the screen's descendants, or null when none is
// visible. A card that was only hidden after its button was pressed counts as gone, so waits on a
// null result pass without the card being destroyed.
OverlayMessage* shownCard(QWidget* screen)
{
    for (OverlayMessage* card : screen->findChildren<OverlayMessage*>())
        if (card->isVisible())
            return card;
    return nullptr;
}

// Waits for the instructions, presses their first action button with a real click, then waits for
// the card to leave. The caller's next taps therefore reach the canvas rather than the card.
void startFromTutorial(kittest::ScreenRoot& root)
{
    QTRY_VERIFY_WITH_TIMEOUT(root.card(kTutorialLine), kittest::kHangGuardMs);
    // A click at the button's centre goes through whatever widget lies on top. It fails to start
    // the round if anything covers the button.
    clickCentreOf(root.card(kTutorialLine)->actionButtons().at(0));
    QTRY_VERIFY_WITH_TIMEOUT(!root.card(kTutorialLine), kittest::kHangGuardMs);
}

// The result card in the slot, its title, and the instructions opened over
// it: their "开始训练" takes the card away. The card covers the help button,
// so a person's click there opens nothing; the instructions are opened by
// the button's own action, as they would be if they came up over a card.
template <typename S>
void startFromHelpOverTheCard(Played<S>& played, const QString& title)
{
    // Shared by the slot-card rounds. The caller must already have ended a round so that a result
    // card is coming.
    auto& window = played.window;
    QTRY_VERIFY_WITH_TIMEOUT(window.slotCard(), kittest::kHangGuardMs);
    QCOMPARE(window.slotCard()->title(), title);
    // Events are flushed before and after the real click, so a card it opened would already exist
    // at the check that follows.
    QCoreApplication::processEvents();
    clickCentreOf(played.screen->helpButton());
    QCoreApplication::processEvents();
    QVERIFY(!window.card(kTutorialLine));
    // click() emits the button's signals without a mouse position. This reaches the help action
    // even though the card covers the button on screen.
    qobject_cast<QAbstractButton*>(played.screen->helpButton())->click();
    QTRY_VERIFY_WITH_TIMEOUT(window.card(kTutorialLine), kittest::kHangGuardMs);
    // A result over a finished round offers only the one starter. The held-round case instead
    // offers "重新开始" and "继续训练".
    QCOMPARE(window.buttonsOf(kTutorialLine), QStringList{QStringLiteral("开始训练")});
    QVERIFY(window.press(kTutorialLine, QStringLiteral("开始训练")));
    QTRY_VERIFY_WITH_TIMEOUT(!window.card(kTutorialLine), kittest::kHangGuardMs);
    // Starting the new round from the instructions must have removed the result card from the slot
    // as well.
    QVERIFY(!window.slotCard());
    // Keys go to the game view again once the instructions close.
    QTRY_VERIFY_WITH_TIMEOUT(played.screen->gameView()->hasFocus(), kittest::kHangGuardMs);
}

// Taps 5 to the right of and 5 below a component's position. The random-dot shapes are tapped this
// way, while centreAt taps the position itself.
QPointF insideOf(const pyrix::PositionComponent& box) { return {box.position().x() + 5, box.position().y() + 5}; }
QPointF centreAt(const pyrix::PositionComponent& component)
{
    return {component.position().x(), component.position().y()};
}
// Converts the board's position for a cell (a pyrix::Vec2) into the QPointF that clickCanvas
// takes.
QPointF cellCentre(const marble_link::Board& board, int row, int column)
{
    const pyrix::Vec2 centre = board.getPositionForCell(row, column);
    return {centre.x(), centre.y()};
}

// "静态随机点": a wrong answer's "好遗憾"; the new round answers with a card of its own.
void staticAnswer()
{
    // The window is 900 by 600, as in the other card tests of this screen.
    Played<stereo_random_dot::RandomDotWidget> played(kWindow);
    QVERIFY(played.open());
    startFromTutorial(played.window);
    auto& game = played.game();
    // The first reference shape that is not the current one, so a tap inside it is a wrong answer.
    const auto wrong = std::find_if(game.referenceShapes().begin(), game.referenceShapes().end(),
                                    [&](const auto& r) { return r != game.currentShape(); });
    played.window.clickCanvas(insideOf(**wrong));
    startFromHelpOverTheCard(played, QStringLiteral("好遗憾"));
    QVERIFY(game.isPlaying);
    // A tap inside the new round's current shape is a right answer. Its card must then say "你真棒！"
    // and not repeat the earlier result.
    played.window.clickCanvas(insideOf(*game.currentShape()));
    QTRY_VERIFY_WITH_TIMEOUT(played.window.slotCard(), kittest::kHangGuardMs);
    QCOMPARE(played.window.slotCard()->title(), QStringLiteral("你真棒！"));
}

// "找远近": a round ended by a wrong tap after a right one; the new round is
// dealt afresh, its first right tap stands, and it ends with its own card.
void depthRound()
{
    // The depth screen is opened at 1280 by 720 here and in its settings test.
    Played<depth_sort::DepthSortWidget> played(QSize(1280, 720));
    QVERIFY(played.open());
    // This screen asks for glasses before its instructions, so the settings dialog is answered
    // first. Otherwise startFromTutorial would wait on a card that never comes.
    QTRY_VERIFY_WITH_TIMEOUT(played.window.settings(), kittest::kHangGuardMs);
    QVERIFY(played.window.answerGlasses("redBlue"));
    startFromTutorial(played.window);
    auto& game = played.game();
    // Finds the disc with exactly this separation, or returns an empty pointer. The values used
    // (20, 12.5 and 5) are exact in binary, so the == comparison matches.
    auto discWith = [&](double separation) {
        for (const auto& s : game.shapes())
            if (s->separation == separation)
                return s;
        return std::shared_ptr<depth_sort::DepthShape>();
    };
    // Tapping 20 first is right and moves nextIndex to 1. Tapping 5 next skips 12.5 and ends the
    // round. nextIndex is still 1 afterwards, so the wrong tap does not advance it.
    played.window.clickCanvas(centreAt(*discWith(20)));
    played.window.clickCanvas(centreAt(*discWith(5)));
    QCOMPARE(game.nextIndex, 1);
    startFromHelpOverTheCard(played, QStringLiteral("答错了"));
    // The restarted round begins at the first disc again and has no disc marked correct.
    QCOMPARE(game.nextIndex, 0);
    for (const auto& s : game.shapes())
        QVERIFY(!s->isCorrect);
    QVERIFY(game.isPlaying);
    played.window.clickCanvas(centreAt(*discWith(20)));
    // Events are flushed so the tap's effects are in place before nextIndex is read.
    QCoreApplication::processEvents();
    QCOMPARE(game.nextIndex, 1);
    QVERIFY(discWith(20)->isCorrect);
    // The round completes only in the order 20, 12.5, 5.
    played.window.clickCanvas(centreAt(*discWith(12.5)));
    played.window.clickCanvas(centreAt(*discWith(5)));
    QTRY_VERIFY_WITH_TIMEOUT(played.window.slotCard(), kittest::kHangGuardMs);
    QCOMPARE(played.window.slotCard()->title(), QStringLiteral("太棒了！"));
}

// "连棋": a full board's "结果"; the new round plays on a new board of five marbles.
void fullBoard()
{
    Played<marble_link::MarbleLinkWidget> played(stereotest::kCanvas);
    QVERIFY(played.open());
    startFromTutorial(played.window);
    auto& game = played.game();
    marble_link::Board& board = game.board();
    // The board is emptied, and its random draw is replaced so every draw returns 0. This makes
    // what the game places after the move fixed for each run.
    board.removeAllMarbles();
    board.random = [](int) { return 0; };
    // Fills every cell except (8, 8). Depths cycle by (r + c) % 3, so (0,0) gets 0, (0,1) gets 1,
    // (0,2) gets 2 and (1,2) gets 0, which gives neighbours differing depths.
    for (int r = 0; r < marble_link::Board::kSize; ++r)
        for (int c = 0; c < marble_link::Board::kSize; ++c)
            if (!(r == 8 && c == 8))
                board.placeMarble({r, c}, marble_link::MarbleDepth((r + c) % 3));
    // A nonzero score before the round ends, so the restart is seen to bring it back to 0.
    game.score = 4;
    played.window.frame();
    // The last free cell filled by a move, then the one marble that fits.
    played.window.clickCanvas(cellCentre(board, 8, 7));
    played.window.clickCanvas(cellCentre(board, 8, 8));
    // Steps at most 300 frames of 1/60 s, five seconds of game time, and stops at the first frame
    // where the slot card is up.
    for (int frame = 0; frame < 5 * 60 && !played.window.slotCard(); ++frame)
        played.window.frame(1.0 / 60);
    QVERIFY(!game.isPlaying);
    startFromHelpOverTheCard(played, QStringLiteral("结果"));
    QVERIFY(game.isPlaying);
    QCOMPARE(game.score, 0);
    // A restart deals a fresh board of five marbles rather than keeping the full one.
    QCOMPARE(game.board().marbleCount(), 5);
    played.window.frames(2);
    // A move on the new board: a marble to a free cell beside it.
    const marble_link::Board& fresh = game.board();
    // Scans the cells row by row and, for each, the neighbours right, left, below and above. It
    // keeps the first marble that has an empty neighbour inside the board. The !move checks stop
    // the scan once one is found.
    std::optional<std::pair<marble_link::Cell, marble_link::Cell>> move;
    for (int r = 0; r < marble_link::Board::kSize && !move; ++r)
        for (int c = 0; c < marble_link::Board::kSize && !move; ++c)
            for (const auto& [dr, dc] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
                const marble_link::Cell to{r + dr, c + dc};
                const bool inside = to.row >= 0 && to.row < marble_link::Board::kSize && to.column >= 0 &&
                                    to.column < marble_link::Board::kSize;
                if (fresh.marbleAt({r, c}) && inside && !fresh.marbleAt(to) && !move)
                    move = std::pair{marble_link::Cell{r, c}, to};
            }
    QVERIFY(move);
    played.window.clickCanvas(cellCentre(fresh, move->first.row, move->first.column));
    played.window.clickCanvas(cellCentre(fresh, move->second.row, move->second.column));
    // The two taps select the marble and send it to the free cell. The game is then busy with that
    // move.
    QVERIFY(game.isProcessing);
}

// A result shown as a dialog over the whole window covers the help button: a
// click at its place opens nothing, and the dialog's own button goes on.
template <typename S>
void helpUnderTheResult(Played<S>& played, const QString& result, const QString& button, const QString& tutorialLine)
{
    // Used for the screens whose result is a dialog over the whole window rather than a card in
    // the slot.
    auto& window = played.window;
    QTRY_VERIFY_WITH_TIMEOUT(window.card(result), kittest::kHangGuardMs);
    // A real click only, so it hits the dialog lying over the help button, not the button itself.
    clickCentreOf(played.screen->helpButton());
    QCoreApplication::processEvents();
    QVERIFY(!window.card(tutorialLine));
    QVERIFY(window.card(result));
    // Presses the dialog's button found by its text. This fails if the text differs from what the
    // screen shows.
    QVERIFY(window.press(result, button));
    QTRY_VERIFY_WITH_TIMEOUT(!window.card(result), kittest::kHangGuardMs);
}

// "动态随机点（找匹配）": a wrong pair's "答错了".
void matchingDialog()
{
    Played<dynamic_dot::DynamicDotWidget> played(kWindow);
    QVERIFY(played.open());
    startFromTutorial(played.window);
    auto& game = played.game();
    const auto& patterns = game.patterns();
    // The first pattern after patterns[0] whose shape type differs from it, so tapping the two
    // makes a wrong pair.
    const auto partner = std::find_if(patterns.begin() + 1, patterns.end(),
                                      [&](const auto& p) { return p->shapeType != patterns[0]->shapeType; });
    played.window.clickCanvas(centreAt(*patterns[0]));
    played.window.clickCanvas(centreAt(**partner));
    helpUnderTheResult(played, QStringLiteral("答错了"), QStringLiteral("再来一次"), kTutorialLine);
    // After "再来一次" the round plays again and taps are accepted.
    QVERIFY(game.isPlaying && game.canTap);
}

// "连连看": no swap left, "训练结束".
void linkEnd()
{
    Played<link_game::LinkGameWidget> played(stereotest::kCanvas);
    QVERIFY(played.open());
    // The instructions are awaited before the board is replaced, so the layout made when the
    // screen opened is overwritten before the round starts.
    QTRY_VERIFY_WITH_TIMEOUT(played.window.card(kTutorialLine), kittest::kHangGuardMs);
    auto& game = played.game();
    // Six rows of six depth digits, separated by '/', parsed by boardRows into the board's ball
    // depths.
    game.board().initialize(stereotest::boardRows<link_game::BallDepth, link_game::Board::kSize>(
        QStringLiteral("022100/012121/110022/220011/121210/001220")));
    startFromTutorial(played.window);
    helpUnderTheResult(played, QStringLiteral("训练结束\n无法形成新的消除"), QStringLiteral("重新开始"), kTutorialLine);
    QVERIFY(game.isPlaying);
}

// "捡水果": the end of 3600 s of play.
void fruitEnd()
{
    // The fruit screen is matched by its own third instruction line, not kTutorialLine.
    const QString line = QStringLiteral("3. 拖动水果到对应远近的篮子中");
    Played<fruit_game::FruitGameWidget> played;
    QVERIFY(played.open());
    QTRY_VERIFY_WITH_TIMEOUT(played.window.card(line), kittest::kHangGuardMs);
    QVERIFY(played.window.press(line, QStringLiteral("开始训练")));
    // Runs 3601 seconds in one-second steps, one step past the 3600 s round. No fruit has been
    // dragged, so the score shown is 0.
    played.run(3601, 1);
    helpUnderTheResult(played, QStringLiteral("本轮结束\n得分: 0"), QStringLiteral("重新开始"), line);
    QVERIFY(played.game().isPlaying);
}

// "小狗过河": a landing on another depth, "哎呀".
void jumpFall()
{
    const QString line = QStringLiteral("4. 只能落在与当前一样远近的荷花或木头上");
    Played<jump_game::JumpGameWidget> played;
    QVERIFY(played.open());
    QTRY_VERIFY_WITH_TIMEOUT(played.window.card(line), kittest::kHangGuardMs);
    QVERIFY(played.window.press(line, QStringLiteral("开始训练")));
    QVERIFY(played.window.answerGlasses("redBlue"));
    auto& game = played.game();
    // Gives pillar 1 the depth that differs from the target: spacing20 when the target is
    // spacing0, otherwise spacing0. A jump onto it lands on another depth.
    game.pillars[1]->type = game.targetPillarType == jump_game::PillarType::spacing0 ? jump_game::PillarType::spacing20
                                                                                    : jump_game::PillarType::spacing0;
    // A tap on the canvas sends the dog onto that pillar.
    played.window.clickCanvas(QPointF(200, 300));
    // Twelve steps of 0.05 s, with a final frame, give the jump time to land and the result to
    // open.
    played.run(0.6, 0.05);
    played.window.frame();
    helpUnderTheResult(played, QStringLiteral("你跳到了错误的位置上"), QStringLiteral("再来一局"), line);
    QVERIFY(game.isPlaying);
}

// A round the instructions held stays one when they are closed without an
// answer (the daily limit closes the top route): help offers "重新开始" and
// "继续训练" again, and "继续训练" plays on.
template <typename S, bool asksForGlasses>
void heldRoundStaysARound()
{
    // asksForGlasses tells whether the screen shows the glasses dialog after the instructions'
    // "开始训练". Only then is it answered.
    Played<S> played;
    QVERIFY(played.open());
    auto& window = played.window;
    QTRY_VERIFY_WITH_TIMEOUT(window.card(kTutorialLine), kittest::kHangGuardMs);
    QVERIFY(window.press(kTutorialLine, QStringLiteral("开始训练")));
    if (asksForGlasses)
        QVERIFY(window.answerGlasses("redBlue"));
    QVERIFY(played.game().isPlaying);
    // Help during play opens the instructions and pauses the round.
    clickCentreOf(played.screen->helpButton());
    QTRY_VERIFY_WITH_TIMEOUT(window.card(kTutorialLine), kittest::kHangGuardMs);
    QVERIFY(!played.game().isPlaying);
    // Closing the top route dismisses the instructions with no button pressed. The round must
    // remain held, not playing, after that.
    window.navigator->closeTopRoute();
    QTRY_VERIFY_WITH_TIMEOUT(!window.card(kTutorialLine), kittest::kHangGuardMs);
    QVERIFY(!played.game().isPlaying);
    clickCentreOf(played.screen->helpButton());
    QTRY_VERIFY_WITH_TIMEOUT(window.card(kTutorialLine), kittest::kHangGuardMs);
    // Because a round is held, help now offers a restart and a continue instead of the single
    // starter.
    QCOMPARE(window.buttonsOf(kTutorialLine), (QStringList{QStringLiteral("重新开始"), QStringLiteral("继续训练")}));
    QVERIFY(window.press(kTutorialLine, QStringLiteral("继续训练")));
    // Continuing goes straight back to play, without asking for glasses again.
    QVERIFY(!window.settings());
    QVERIFY(played.game().isPlaying);
}

// Wraps a test body as a function pointer so a QTest data column can carry it. That is why it is
// declared a metatype below.
struct RoundRule {
    void (*check)();
};

// Background dots first, then shape dots, each as "x,y ". Two patterns give equal text only if
// every dot matches in order.
QString dotsOf(const stereoscopic_view::StereoDotPattern& pattern)
{
    QString text;
    for (const auto* dots : {&pattern.backgroundDots(), &pattern.shapeDots()})
        for (const QPointF& dot : *dots)
            text += QStringLiteral("%1,%2 ").arg(dot.x()).arg(dot.y());
    return text;
}

// What a screen deals when it opens, written out.
QString dealOf(stereo_random_dot::RandomDotWidget& screen)
{
    // The shape's name followed by all its dots. Each dealOf overload writes what its game chose
    // by chance as text, so deals compare as plain strings.
    return nameOf(screen.game().currentShape()->shapeType) + dotsOf(*screen.game().dotPattern());
}
QString dealOf(dynamic_dot::DynamicDotWidget& screen)
{
    QString text;
    for (const auto& pattern : screen.game().patterns())
        text += nameOf(*pattern->shapeType) + dotsOf(*pattern);
    return text;
}
QString dealOf(e_direction_random_dot::EDirectionRandomDotWidget& screen)
{
    // The E's direction as an integer, then the pattern's dots.
    return QString::number(int(screen.game().currentDirection)) + dotsOf(*screen.game().pattern());
}
QString dealOf(depth_sort::DepthSortWidget& screen)
{
    // Only the discs' x positions are written, in the order the game holds them.
    QString text;
    for (const auto& shape : screen.game().shapes())
        text += QString::number(shape->position().x()) + u' ';
    return text;
}
QString dealOf(fruit_game::FruitGameWidget& screen)
{
    QString text;
    for (const auto& fruit : screen.game().fruits)
        text += QStringLiteral("%1 %2 %3,%4; ")
                    .arg(int(fruit->type))
                    .arg(int(fruit->depth))
                    .arg(fruit->position().x())
                    .arg(fruit->position().y());
    return text;
}
QString dealOf(jump_game::JumpGameWidget& screen)
{
    // The target type, then for each pillar its type followed by whether its image is the lotus
    // image (compared by QPixmap cache key).
    QString text = QString::number(int(screen.game().targetPillarType));
    for (const auto& pillar : screen.game().pillars)
        text += QStringLiteral(" %1%2").arg(int(pillar->type)).arg(pillar->image.cacheKey() ==
                                                                     jump_game::Pillar::lotusImage().cacheKey());
    return text;
}
QString dealOf(line_things::LineThingsWidget& screen)
{
    QString text;
    for (const auto& row : screen.game().grid)
        for (const auto& tile : row)
            text += QStringLiteral("%1/%2 ").arg(tile->animal.path()).arg(tile->separation);
    return text;
}
QString dealOf(link_game::LinkGameWidget& screen)
{
    QString text;
    for (const auto& row : screen.game().board().grid)
        for (const auto& ball : row)
            text += QString::number(int(ball->depth));
    return text;
}
QString dealOf(marble_link::MarbleLinkWidget& screen)
{
    QString text;
    for (const auto& row : screen.game().board().grid)
        for (const auto& marble : row)
            text += marble ? QString::number(int(marble->depth)) : QStringLiteral(".");
    return text;
}

// The game of the screen deals anew, from the generator it dealt the first time from.
void dealAgain(stereo_random_dot::RandomDotWidget& screen) { screen.game().selectRandomShape(); }
// Each overload asks the game for a new deal by its own method, drawing from the same generator as
// the first deal.
void dealAgain(dynamic_dot::DynamicDotWidget& screen) { screen.game().generatePatterns(); }
void dealAgain(e_direction_random_dot::EDirectionRandomDotWidget& screen) { screen.game().generateNewPattern(); }
void dealAgain(depth_sort::DepthSortWidget& screen) { screen.game().resetRound(); }
void dealAgain(fruit_game::FruitGameWidget& screen) { screen.game().reset(); }
void dealAgain(jump_game::JumpGameWidget& screen) { screen.game().reset(); }
void dealAgain(line_things::LineThingsWidget& screen) { screen.game().reset(); }
void dealAgain(link_game::LinkGameWidget& screen) { screen.game().reset(); }
void dealAgain(marble_link::MarbleLinkWidget& screen) { screen.game().reset(); }

// What a screen opened with the seed deals, then what its game deals next.
template <typename S>
QString dealWithSeed(quint32 seed)
{
    // A fresh screen per call. Its first deal and the next are both taken from the same seed.
    kittest::Played<S> played;
    // A screen that fails to open yields the text "not shown" in place of a deal.
    if (!played.open({.seed = seed}))
        return QStringLiteral("not shown");
    const QString first = dealOf(*played.screen);
    dealAgain(*played.screen);
    return first + QStringLiteral(" | ") + dealOf(*played.screen);
}

// The same seed deals the same, the first time and the next; five seeds do not all deal alike.
template <typename S>
void sameSeedSameDeal()
{
    // Seed 1 is dealt twice, in separate screens, and must give identical text.
    const QString deal = dealWithSeed<S>(1);
    QVERIFY(!deal.isEmpty());
    QCOMPARE(dealWithSeed<S>(1), deal);
    bool another = false;
    // Tries seeds 2 to 5 and stops at the first whose deal differs from seed 1's. At least one
    // must differ.
    for (quint32 seed = 2; seed <= 5 && !another; ++seed)
        another = dealWithSeed<S>(seed) != deal;
    QVERIFY(another);
}

// Same shape as RoundRule but a separate type, so the seed tests have their own data column type.
struct SeedCase {
    void (*check)();
};

} // namespace

// Lets QTest data columns hold these structs; QFETCH needs the types registered this way.
Q_DECLARE_METATYPE(RoundRule)
Q_DECLARE_METATYPE(SeedCase)

class TestStereoScreens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Runs before every test. It fixes the screen height and clears the shared glasses and
        // mode settings, so one test's answers do not reach the next.
        setScreenHeight(600);
        SVSettingDialog::bean()->glasses.reset();
        SVSettingDialog::bean()->mode.reset();
    }

    void staticScreenCardsAfterAnswers()
    {
        Played<stereo_random_dot::RandomDotWidget> played(kWindow);
        QVERIFY(played.open());
        auto& root = played.window;
        auto* screen = played.screen.data();
        // The static screen has no settings button, and no settings dialog precedes its
        // instructions.
        QVERIFY(!screen->settingsButton());
        QTRY_VERIFY_WITH_TIMEOUT(root.card(kTutorialLine), kittest::kHangGuardMs);
        QVERIFY(!root.settings());
        // Two instruction lines checked by text. QVERIFY2 names the line that was missing.
        for (const char* line : {"1. 戴上红蓝眼镜后，注视中央的随机点图案", "4. 答对后进入下一轮"})
            QVERIFY2(hasLabel(root.card(kTutorialLine), QString::fromUtf8(line)), line);
        auto& game = screen->game();
        QVERIFY(!game.isPlaying);
        startFromTutorial(root);
        QVERIFY(game.isPlaying);

        const auto& target = *game.currentShape();
        // A tap just inside the current shape answers right. The card's message then reads "回答正确".
        root.clickCanvas({target.position().x() + 5, target.position().y() + 5});
        QTRY_VERIFY_WITH_TIMEOUT(shownCard(screen), kittest::kHangGuardMs);
        QCOMPARE(shownCard(screen)->title(), QStringLiteral("你真棒！"));
        QCOMPARE(shownCard(screen)->message(), std::optional<QString>(QStringLiteral("回答正确")));
        // Through the sound of the screen's services.
        QCOMPARE(root.sound.played, QStringList{QStringLiteral("success")});
        // The card's first button, clicked for real, takes it away and gives focus back to the
        // game view.
        clickCentreOf(shownCard(screen)->buttons().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(!shownCard(screen), kittest::kHangGuardMs);
        QTRY_VERIFY_WITH_TIMEOUT(screen->gameView()->hasFocus(), kittest::kHangGuardMs);

        const auto wrong = std::find_if(game.referenceShapes().begin(), game.referenceShapes().end(),
                                        [&](const auto& r) { return r != game.currentShape(); });
        root.clickCanvas({(*wrong)->position().x() + 5, (*wrong)->position().y() + 5});
        QTRY_VERIFY_WITH_TIMEOUT(shownCard(screen), kittest::kHangGuardMs);
        QCOMPARE(shownCard(screen)->title(), QStringLiteral("好遗憾"));
        QCOMPARE(shownCard(screen)->message(), std::optional<QString>(QStringLiteral("答错了")));
        QCOMPARE(root.sound.played, (QStringList{QStringLiteral("success"), QStringLiteral("failedLow")}));
    }

    void matchingDialogFreezesTheDots()
    {
        Played<dynamic_dot::DynamicDotWidget> played(kWindow);
        QVERIFY(played.open());
        auto& root = played.window;
        auto* screen = played.screen.data();
        startFromTutorial(root);
        auto& game = screen->game();
        QVERIFY(game.isPlaying);
        const auto& patterns = game.patterns();
        const auto partner = std::find_if(patterns.begin() + 1, patterns.end(),
                                          [&](const auto& p) { return p->shapeType != patterns[0]->shapeType; });
        // Patterns are tapped at their positions. The second tap completes a pair of differing
        // shape types, so the answer is wrong.
        root.clickCanvas({patterns[0]->position().x(), patterns[0]->position().y()});
        root.clickCanvas({(*partner)->position().x(), (*partner)->position().y()});
        QTRY_VERIFY_WITH_TIMEOUT(root.card(QStringLiteral("答错了")), kittest::kHangGuardMs);
        QVERIFY(hasLabel(root.card(QStringLiteral("答错了")), QStringLiteral("好遗憾")));
        QCOMPARE(root.sound.played, QStringList{QStringLiteral("failedLow")});
        QVERIFY(!game.isPlaying);
        // Frozen under the dialog: four renewals' worth of time changes nothing.
        const auto dots = patterns[1]->backgroundDots();
        // Eight seconds of updates under the open dialog leave the second pattern's background
        // dots unchanged.
        game.update(8.0);
        QCOMPARE(patterns[1]->backgroundDots(), dots);

        std::vector<std::optional<dynamic_dot::ShapeType>> before;
        for (const auto& p : patterns)
            before.push_back(p->shapeType);
        clickCentreOf(root.card(QStringLiteral("答错了"))->actionButtons().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(!root.card(QStringLiteral("答错了")), kittest::kHangGuardMs);
        // Pressing the dialog's first button restarts play with nothing selected.
        QVERIFY(game.isPlaying && game.canTap && !game.selectedPattern());
        for (const auto& p : patterns)
            QVERIFY(!p->isSelected);
        // Two seconds of play after the dialog renew the dots. The dots were frozen only while the
        // dialog was up.
        game.update(2.0);
        QVERIFY(patterns[1]->backgroundDots() != dots);
        QTRY_VERIFY_WITH_TIMEOUT(screen->gameView()->hasFocus(), kittest::kHangGuardMs);
    }

    void eScreenArrowsAcrossPadAndSettings()
    {
        Played<e_direction_random_dot::EDirectionRandomDotWidget> played(kWindow);
        QVERIFY(played.open());
        auto& root = played.window;
        auto* screen = played.screen.data();
        QVERIFY(hasLabel(screen, QStringLiteral("使用方向键判断 E 字的开口方向")));
        QTRY_VERIFY_WITH_TIMEOUT(root.settings(), kittest::kHangGuardMs);
        // Opening this screen sets the shared mode to close before asking for glasses. The
        // instructions wait until the glasses are answered.
        QCOMPARE(SVSettingDialog::bean()->mode, std::optional<Mode>(Mode::close));
        QVERIFY(!root.card(kTutorialLine));
        root.answerGlasses("blueRed");
        auto& game = screen->game();
        // The chosen glasses reach both the game and its current pattern.
        QCOMPARE(game.glasses, GlassesType::blueRed);
        QCOMPARE(game.pattern()->glasses, GlassesType::blueRed);
        startFromTutorial(root);
        QVERIFY(game.isPlaying);
        QTRY_VERIFY_WITH_TIMEOUT(screen->gameView()->hasFocus(), kittest::kHangGuardMs);

        // Indexed by the numeric value of the current direction, so direction 0 is answered with
        // Up, 1 with Down, 2 with Left and 3 with Right.
        const int keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
        // Clears the correct flag, presses the key for the current direction, and reports whether
        // the game marked the answer right.
        auto answerRight = [&] {
            game.pattern()->isCorrectShown = false;
            root.key(keys[int(game.currentDirection)]);
            return game.pattern()->isCorrectShown;
        };
        QVERIFY(answerRight());
        // The pad answers, and the arrows still do after it.
        game.pattern()->isCorrectShown = false;
        clickCentreOf(screen->padButton(game.currentDirection));
        QVERIFY(game.pattern()->isCorrectShown);
        QVERIFY(answerRight());

        // The settings at any time: new glasses, then the instructions again.
        clickCentreOf(screen->settingsButton());
        QTRY_VERIFY_WITH_TIMEOUT(root.settings(), kittest::kHangGuardMs);
        root.answerGlasses("redBlue");
        QCOMPARE(game.pattern()->glasses, GlassesType::redBlue);
        startFromTutorial(root);
        QTRY_VERIFY_WITH_TIMEOUT(screen->gameView()->hasFocus(), kittest::kHangGuardMs);
        QVERIFY(answerRight());
        // Four right answers in all, one sound each: two by arrow keys, one by the pad, one after
        // the settings.
        QCOMPARE(root.sound.played, QStringList(4, QStringLiteral("success")));
    }

    void depthScreenSettingsMidRound()
    {
        Played<depth_sort::DepthSortWidget> played(QSize(1280, 720));
        QVERIFY(played.open());
        auto& root = played.window;
        auto* screen = played.screen.data();
        QVERIFY(hasLabel(screen, QStringLiteral("按照顺序从近到远点击小球")));
        QTRY_VERIFY_WITH_TIMEOUT(root.settings(), kittest::kHangGuardMs);
        root.answerGlasses("redBlue");
        startFromTutorial(root);
        auto& game = screen->game();
        auto discWith = [&](double separation) {
            for (const auto& s : game.shapes())
                if (s->separation == separation)
                    return s;
            return std::shared_ptr<depth_sort::DepthShape>();
        };
        // The disc with separation 20 is the right first tap. It is marked correct and advances
        // nextIndex to 1.
        root.clickCanvas({discWith(20)->position().x(), discWith(20)->position().y()});
        QVERIFY(discWith(20)->isCorrect);
        QCOMPARE(game.nextIndex, 1);
        QCOMPARE(root.sound.played, QStringList{QStringLiteral("success")});

        clickCentreOf(screen->settingsButton());
        QTRY_VERIFY_WITH_TIMEOUT(root.settings(), kittest::kHangGuardMs);
        // New glasses mid-round bring the instructions back and restart the round: nextIndex
        // returns to 0, no disc stays correct, and each disc takes the new glasses.
        root.answerGlasses("blueRed");
        QTRY_VERIFY_WITH_TIMEOUT(root.card(kTutorialLine), kittest::kHangGuardMs);
        QCOMPARE(game.nextIndex, 0);
        for (const auto& s : game.shapes()) {
            QVERIFY(!s->isCorrect);
            QCOMPARE(s->glasses, GlassesType::blueRed);
        }
        startFromTutorial(root);

        // Tapping 5 first is out of order, which opens the "答错了" card.
        root.clickCanvas({discWith(5)->position().x(), discWith(5)->position().y()});
        QTRY_VERIFY_WITH_TIMEOUT(shownCard(screen), kittest::kHangGuardMs);
        QCOMPARE(shownCard(screen)->title(), QStringLiteral("答错了"));
        QCOMPARE(shownCard(screen)->message(), std::optional<QString>(QStringLiteral("别灰心，继续加油")));
        // Taps on the card never reach the discs.
        root.clickCanvas({discWith(20)->position().x(), discWith(20)->position().y()});
        QVERIFY(!discWith(20)->isCorrect);
        clickCentreOf(shownCard(screen)->buttons().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(!shownCard(screen), kittest::kHangGuardMs);
        // The three discs in order complete the round. Continuing from "太棒了！" starts the next
        // round at index 0.
        for (double separation : {20.0, 12.5, 5.0})
            root.clickCanvas({discWith(separation)->position().x(), discWith(separation)->position().y()});
        QTRY_VERIFY_WITH_TIMEOUT(shownCard(screen), kittest::kHangGuardMs);
        QCOMPARE(shownCard(screen)->title(), QStringLiteral("太棒了！"));
        clickCentreOf(shownCard(screen)->buttons().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(!shownCard(screen), kittest::kHangGuardMs);
        QCOMPARE(game.nextIndex, 0);
    }

    // Help while a round's result is up, then the round starter of the
    // instructions: the result card goes first, its button never runs
    // afterwards, and the new round plays. Where the result is a dialog over
    // the window, help lies under it. The screens without a result of their
    // own: "动态随机点（E方向）" and "找匹配".
    void aRoundFromHelpTakesTheResultAway_data()
    {
        // Each row's function runs a whole scenario. Four end in a dialog over the window and
        // three in a card in the slot.
        QTest::addColumn<RoundRule>("rule");
        QTest::newRow("静态随机点: card in the slot") << RoundRule{staticAnswer};
        QTest::newRow("找远近: card in the slot") << RoundRule{depthRound};
        QTest::newRow("连棋: card in the slot") << RoundRule{fullBoard};
        QTest::newRow("动态随机点（找匹配）: dialog") << RoundRule{matchingDialog};
        QTest::newRow("连连看: dialog") << RoundRule{linkEnd};
        QTest::newRow("捡水果: dialog") << RoundRule{fruitEnd};
        QTest::newRow("小狗过河: dialog") << RoundRule{jumpFall};
    }
    void aRoundFromHelpTakesTheResultAway()
    {
        // The fetched function pointer holds the whole test body.
        QFETCH(RoundRule, rule);
        rule.check();
    }

    void aHeldRoundStaysARound_data()
    {
        // The template flag is true for the screens that ask for glasses after their instructions
        // start.
        QTest::addColumn<RoundRule>("rule");
        QTest::newRow("捡水果") << RoundRule{heldRoundStaysARound<fruit_game::FruitGameWidget, false>};
        QTest::newRow("小狗过河") << RoundRule{heldRoundStaysARound<jump_game::JumpGameWidget, true>};
        QTest::newRow("找匹配") << RoundRule{heldRoundStaysARound<line_things::LineThingsWidget, true>};
    }
    void aHeldRoundStaysARound()
    {
        QFETCH(RoundRule, rule);
        rule.check();
    }

    // The seed of the screen's services reaches everything its game draws by
    // chance, in the first deal and in those after it.
    void dealsFollowTheSeed_data()
    {
        // One row for each of the nine screens, each running sameSeedSameDeal for its type.
        QTest::addColumn<SeedCase>("check");
        QTest::newRow("静态随机点") << SeedCase{sameSeedSameDeal<stereo_random_dot::RandomDotWidget>};
        QTest::newRow("动态随机点（找匹配）") << SeedCase{sameSeedSameDeal<dynamic_dot::DynamicDotWidget>};
        QTest::newRow("动态随机点（E方向）") << SeedCase{sameSeedSameDeal<e_direction_random_dot::EDirectionRandomDotWidget>};
        QTest::newRow("找远近") << SeedCase{sameSeedSameDeal<depth_sort::DepthSortWidget>};
        QTest::newRow("捡水果") << SeedCase{sameSeedSameDeal<fruit_game::FruitGameWidget>};
        QTest::newRow("小狗过河") << SeedCase{sameSeedSameDeal<jump_game::JumpGameWidget>};
        QTest::newRow("找匹配") << SeedCase{sameSeedSameDeal<line_things::LineThingsWidget>};
        QTest::newRow("连连看") << SeedCase{sameSeedSameDeal<link_game::LinkGameWidget>};
        QTest::newRow("连棋") << SeedCase{sameSeedSameDeal<marble_link::MarbleLinkWidget>};
    }
    void dealsFollowTheSeed()
    {
        QFETCH(SeedCase, check);
        check.check();
    }

    void closedDuringTheFirstDialog()
    {
        Played<depth_sort::DepthSortWidget> played(kWindow);
        QVERIFY(played.open());
        auto& root = played.window;
        auto* screen = played.screen.data();
        // The depth screen opens its settings dialog first.
        QTRY_VERIFY_WITH_TIMEOUT(root.settings(), kittest::kHangGuardMs);
        // The daily limit closes the top route without an answer, then the page.
        root.navigator->closeTopRoute();
        QTRY_VERIFY_WITH_TIMEOUT(!root.settings(), kittest::kHangGuardMs);
        QVERIFY(!root.card(kTutorialLine));
        QVERIFY(!screen->game().isPlaying);
        // QPointer becomes null once the widget is destroyed. The next close must remove the page
        // and destroy the screen.
        QPointer<QWidget> alive(screen);
        root.navigator->closeTopRoute();
        QTRY_VERIFY_WITH_TIMEOUT(!alive, kittest::kHangGuardMs);
    }

    // A screen that goes while a worker makes a stereogram's new picture: the
    // job finishes into its own result and touches nothing of the screen, its
    // game or its patterns (the sanitized tree tells).
    void closedWhileARecordingIsInFlight_data()
    {
        // Only the three random-dot screens, the ones whose patterns a worker builds.
        QTest::addColumn<QString>("entry");
        for (const char* entry : {"静态随机点", "动态随机点（找匹配）", "动态随机点（E方向）"})
            QTest::newRow(entry) << QString::fromUtf8(entry);
    }
    void closedWhileARecordingIsInFlight()
    {
        QFETCH(QString, entry);
        // The screen is created directly and shown in a ScreenRoot rather than through Played.
        // Each branch sets two lambdas that hold the raw screen pointer: one tells whether a
        // pattern exists, one asks for a new one.
        kittest::ScreenRoot root;
        QWidget* created = nullptr;
        std::function<bool()> hasPattern;
        std::function<void()> newPattern;
        if (entry == QStringLiteral("静态随机点")) {
            auto* screen = new stereo_random_dot::RandomDotWidget;
            hasPattern = [screen] { return screen->game().dotPattern() != nullptr; };
            newPattern = [screen] { screen->game().selectRandomShape(); };
            created = screen;
        } else if (entry == QStringLiteral("动态随机点（找匹配）")) {
            auto* screen = new dynamic_dot::DynamicDotWidget;
            hasPattern = [screen] { return !screen->game().patterns().empty(); };
            newPattern = [screen] { screen->game().generatePatterns(); };
            created = screen;
        } else {
            auto* screen = new e_direction_random_dot::EDirectionRandomDotWidget;
            hasPattern = [screen] { return screen->game().pattern() != nullptr; };
            newPattern = [screen] { screen->game().generateNewPattern(); };
            created = screen;
        }
        QVERIFY(root.show(created));
        // The first pattern must exist before the screen is deleted while a new one is in flight.
        QTRY_VERIFY_WITH_TIMEOUT(hasPattern(), kittest::kHangGuardMs);
        QVERIFY(kittest::deleteWhileARecordingIsHeld(created, newPattern));
        // The navigator still holds at least one route after the screen is gone.
        QVERIFY(root.navigator->depth() >= 1);
    }
};

// QTEST_MAIN supplies main and the application object. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestStereoScreens)
#include "test_stereo_screens.moc"
