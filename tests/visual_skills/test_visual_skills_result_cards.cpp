// The instructions opened over the result of a round, on every visual-skills
// screen that shows one: a round started from them ("开始训练", "重新开始",
// or the pipe's "好的") first takes the result card away, so that no card of
// the round before stays over the game, or comes later, or runs its button;
// "继续训练" leaves the card where it is. Rows also open the instructions in
// the delay between the end of a round and its card. The letter search shows
// no result card and is not here.

#define QTEST_QPA_MOUSE_HANDLING

#include "games/kit/alert_card.h"
#include "games/visual_skills/animal_link/animal_link_widget.h"
#include "games/visual_skills/animal_link/components/board.h"
#include "games/visual_skills/hand_eye/pipe/pipe_widget.h"
#include "games/visual_skills/hat_shuffle/hat_shuffle_widget.h"
#include "games/visual_skills/partial_perception/partial_perception_widget.h"
#include "games/visual_skills/partial_perception/shape_grid_component.h"
#include "games/visual_skills/puzzle/components/puzzle_piece.h"
#include "games/visual_skills/puzzle/puzzle_widget.h"
#include "games/visual_skills/schulte_table/schulte_table_widget.h"
#include "games/visual_skills/spot_difference/shape_generator.h"
#include "games/visual_skills/spot_difference/shape_scene.h"
#include "games/visual_skills/spot_difference/spot_difference_widget.h"
#include "games/visual_skills/ufo_shooting/components/ufo.h"
#include "games/visual_skills/ufo_shooting/ufo_shooting_widget.h"
#include "support/hang_guard.h"
#include "visual_skills_fixture.h"

#include <QPointer>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace {

// One screen, played up to the result of a round, seen from the outside.
class Entry {
public:
    virtual ~Entry() = default;
    // Shown, its first instructions answered, a round running.
    virtual bool start() = 0;
    // Ends the round; its result card may take a while (cardDelayMs).
    virtual void endRound() = 0;
    virtual int cardDelayMs() const = 0;
    // Time passing on frames and the test's clock.
    virtual void wait(int ms) = 0;
    // The result card on the screen now: the card in the overlay slot or an open dialog.
    virtual QWidget* result() const = 0;
    virtual bool pressResult() = 0;
    // What the help button opens.
    virtual void help() = 0;
    virtual QWidget* instructions() const = 0;
    virtual QStringList instructionButtons() const = 0;
    virtual bool pressInstructions(const QString& button) = 0;
    // A new round is under way, at its beginning.
    virtual bool freshRound() = 0;
    // The round the result card belongs to goes on, or the result card's own
    // button has started the next.
    virtual bool roundGoesOn() = 0;
};

// How one screen is played; `T` is the screen type.
template <typename T>
struct Script {
    QSize size = {1280, 720};
    std::optional<quint32> seed;
    // A line of the instructions dialog; empty for screens that keep them in the overlay slot.
    QString instructionsLine;
    // The button that starts the first round.
    QString startButton = QStringLiteral("开始训练");
    std::function<void(visualskillstest::Played<T>&)> beforeStart = [](visualskillstest::Played<T>&) {};
    std::function<void(visualskillstest::Played<T>&)> endRound;
    int cardDelayMs = 0;
    // The result card: a title in the overlay slot, or a text of a dialog.
    QString resultTitle;
    QString resultDialogText;
    QString resultButton;
    std::function<bool(visualskillstest::Played<T>&)> freshRound;
    std::function<bool(visualskillstest::Played<T>&)> roundGoesOn;
};

template <typename T>
class EntryOf : public Entry {
public:
    explicit EntryOf(Script<T> script) : script_(std::move(script)), played_(script_.size) {}

    bool start() override
    {
        if (!played_.open({.seed = script_.seed}) ||
            !QTest::qWaitFor([this] { return instructions() != nullptr; }, kittest::kHangGuardMs))
            return false;
        script_.beforeStart(played_);
        return pressInstructions(script_.startButton) && !instructions();
    }
    void endRound() override { script_.endRound(played_); }
    int cardDelayMs() const override { return script_.cardDelayMs; }
    void wait(int ms) override
    {
        for (int done = 0; done < ms; done += 16) {
            played_.window.frame(0.016);
            played_.advance(16);
        }
        played_.window.frame();
    }
    QWidget* result() const override
    {
        if (!script_.resultDialogText.isEmpty())
            return played_.window.card(script_.resultDialogText);
        OverlayMessage* card = played_.card();
        return card && card->title() == script_.resultTitle ? card : nullptr;
    }
    bool pressResult() override
    {
        if (!script_.resultDialogText.isEmpty())
            return played_.window.press(script_.resultDialogText, script_.resultButton);
        return played_.pressCard(script_.resultButton);
    }
    void help() override { played_.screen->showTutorial(); }
    QWidget* instructions() const override
    {
        if (!script_.instructionsLine.isEmpty())
            return played_.window.card(script_.instructionsLine);
        OverlayMessage* card = played_.card();
        return card && card->title() == QStringLiteral("训练说明") ? card : nullptr;
    }
    QStringList instructionButtons() const override
    {
        if (!script_.instructionsLine.isEmpty())
            return played_.window.buttonsOf(script_.instructionsLine);
        return played_.cardButtons();
    }
    bool pressInstructions(const QString& button) override
    {
        // Laid out on screen first, as a person sees the card before pressing.
        const bool laidOut =
            QTest::qWaitFor([this] { return kittest::cardButtonsLaidOut(instructions()); }, kittest::kHangGuardMs);
        if (!laidOut)
            return false;
        const bool pressed = script_.instructionsLine.isEmpty()
                                 ? played_.pressCard(button)
                                 : played_.window.press(script_.instructionsLine, button);
        return pressed && QTest::qWaitFor([this] { return instructions() == nullptr; }, kittest::kHangGuardMs);
    }
    bool freshRound() override { return script_.freshRound(played_); }
    bool roundGoesOn() override { return script_.roundGoesOn(played_); }

private:
    Script<T> script_;
    visualskillstest::Played<T> played_;
};

template <typename T>
std::unique_ptr<Entry> entry(Script<T> script)
{
    return std::make_unique<EntryOf<T>>(std::move(script));
}

std::unique_ptr<Entry> schulteTable()
{
    using namespace schulte_table;
    return entry<SchulteTableWidget>({
        .instructionsLine = QStringLiteral("1. 从1开始，按顺序点击数字"),
        // The time of level 1 runs out.
        .endRound =
            [](auto& played) {
                for (int second = 0; second < SchulteTableGame::levelRow(1).time; ++second)
                    played.step(1.0);
            },
        .cardDelayMs = 1000,
        .resultTitle = QStringLiteral("再接再厉"),
        .resultButton = QStringLiteral("继续"),
        // A new table of level 1 whose countdown runs.
        .freshRound =
            [](auto& played) {
                SchulteTableGame& game = played.game();
                const bool fresh = game.isPlaying && !game.isPaused && !game.isLevelEnded && game.level == 1 &&
                                   game.currentNumber == 1 && game.remainingTime == SchulteTableGame::levelRow(1).time;
                played.step(1.0);
                return fresh && game.remainingTime == SchulteTableGame::levelRow(1).time - 1;
            },
        .roundGoesOn = [](auto& played) { return played.game().isPlaying && !played.game().isPaused; },
    });
}

std::unique_ptr<Entry> spotDifference()
{
    using namespace spot_difference;
    return entry<SpotDifferenceWidget>({
        .instructionsLine = QStringLiteral("找差异训练"),
        // One difference, found.
        .endRound =
            [](auto& played) {
                const std::vector<ShapeData> left{{ShapeGenerator::imagePaths[0], {100, 200}, 35},
                                                  {ShapeGenerator::imagePaths[1], {200, 300}, 35}};
                const std::vector<ShapeData> right{{ShapeGenerator::imagePaths[2], {100, 200}, 35},
                                                   {ShapeGenerator::imagePaths[1], {200, 300}, 35}};
                played.game().deal(left, right);
                played.click({100, 200});
            },
        .resultTitle = QStringLiteral("你真棒！"),
        .resultButton = QStringLiteral("再来一局"),
        .freshRound =
            [](auto& played) {
                const SpotDifferenceGame& game = played.game();
                return game.isPlaying && !game.isPaused && game.foundPositions.empty() && !game.leftScene->shapes.empty();
            },
        .roundGoesOn = [](auto& played) { return played.game().isPlaying; },
    });
}

std::unique_ptr<Entry> partialPerception()
{
    using namespace partial_perception;
    static const std::vector<ShapeType> kHidden{ShapeType::dog, ShapeType::sheep, ShapeType::banana};
    return entry<PartialPerceptionWidget>({
        .instructionsLine = QStringLiteral("这是一个考验记忆力的训练"),
        .beforeStart = [](auto& played) { played.game().setNextTargets(kHidden); },
        // Through the sweep, then three picks of pictures that were not hidden.
        .endRound =
            [](auto& played) {
                played.window.frames(310);
                std::vector<QPointF> wrong;
                for (const ShapeData& shape : played.game().fullGrid->shapes)
                    if (std::find(kHidden.begin(), kHidden.end(), shape.type) == kHidden.end())
                        wrong.push_back(shape.position.toOffset());
                for (int pick = 0; pick < 3; ++pick)
                    played.click(wrong.at(size_t(pick)));
            },
        .resultTitle = QStringLiteral("再接再厉"),
        .resultButton = QStringLiteral("再来一局"),
        .freshRound =
            [](auto& played) {
                const PartialPerceptionGame& game = played.game();
                return game.isPlaying && game.isScanning && game.selectionCount == 0;
            },
        .roundGoesOn = [](auto& played) { return played.game().isPlaying; },
    });
}

std::unique_ptr<Entry> hatShuffle()
{
    using namespace hat_shuffle;
    return entry<HatShuffleWidget>({
        .instructionsLine = QStringLiteral("1. 记住小球在哪个帽子下面"),
        .endRound = [](auto& played) { played.game().gameOver(); },
        .resultDialogText = QStringLiteral("训练结束"),
        .resultButton = QStringLiteral("再来一局"),
        // Level 1 from its start: the ball shown, the shuffle still to come.
        .freshRound =
            [](auto& played) {
                const HatShuffleGame& game = played.game();
                return game.isPlaying && game.level == 1 && !game.isShuffling && !game.canSelect;
            },
        .roundGoesOn = [](auto& played) { return played.game().isPlaying; },
    });
}

std::unique_ptr<Entry> ufoShooting()
{
    using namespace ufo_shooting;
    return entry<UfoShootingWidget>({
        .seed = 4,
        .instructionsLine = QStringLiteral("1. 点击击落飞碟"),
        // The last life goes with a saucer that escapes.
        .endRound =
            [](auto& played) {
                UfoShootingGame& game = played.game();
                game.lives = 1;
                auto ufo = std::make_shared<Ufo>(1, pyrix::Vec2(-61, 200), pyrix::Vec2(Ufo::kSide, Ufo::kSide),
                                                 pyrix::Vec2(0, 0));
                game.ufos.push_back(ufo);
                game.add(ufo);
                played.step(0);
                played.step(0.001);
            },
        .cardDelayMs = UfoShootingWidget::kEndDialogDelayMs,
        .resultDialogText = QStringLiteral("\n生命值耗尽"),
        .resultButton = QStringLiteral("重新开始"),
        .freshRound =
            [](auto& played) {
                const UfoShootingGame& game = played.game();
                return game.isPlaying && !game.isPaused && game.lives == UfoShootingGame::kStartLives &&
                       game.elapsedTime < 2;
            },
        .roundGoesOn = [](auto& played) { return played.game().isPlaying; },
    });
}

std::unique_ptr<Entry> puzzleGame()
{
    using namespace puzzle;
    return entry<PuzzleWidget>({
        .seed = 11,
        .instructionsLine = QStringLiteral("1. 参考右上角的完整图片"),
        .endRound =
            [](auto& played) {
                for (const PiecePtr& piece : played.game().pieces)
                    piece->snapToTarget();
                played.game().checkCompletion();
            },
        .cardDelayMs = PuzzleWidget::kCardDelayMs,
        .resultTitle = QStringLiteral("太棒了！"),
        .resultButton = QStringLiteral("继续本难度"),
        // A new picture whose tiles wait to be dragged.
        .freshRound =
            [](auto& played) {
                const PuzzleGame& game = played.game();
                return !game.isCompleted && !game.pieces.empty() &&
                       std::none_of(game.pieces.begin(), game.pieces.end(), [](const PiecePtr& p) { return p->placed; });
            },
        .roundGoesOn = [](auto& played) { return !played.game().isCompleted; },
    });
}

std::unique_ptr<Entry> pipeGame()
{
    using namespace hand_eye::pipe;
    return entry<PipeWidget>({
        .startButton = QStringLiteral("好的"),
        .endRound =
            [](auto& played) {
                PipeGame& game = played.game();
                game.ball->setPosition(game.endPosition);
                game.checkCompletion();
            },
        .resultTitle = PipeGame::completionTitle(1),
        .resultButton = QStringLiteral("再来一次"),
        // The ball back at the start of a path it can be dragged along.
        .freshRound =
            [](auto& played) {
                const PipeGame& game = played.game();
                return game.isPlaying && !game.isCompleted && game.ball->position() == game.startPosition;
            },
        .roundGoesOn = [](auto& played) { return played.game().isPlaying && !played.game().isCompleted; },
    });
}

std::unique_ptr<Entry> animalLink()
{
    using namespace animal_link;
    // Fruit (r + 2c) mod 5: no run anywhere, and no swap makes one.
    static const QStringList stuck = {"02413024", "13024130", "24130241", "30241302",
                                      "41302413", "02413024", "13024130", "24130241"};
    return entry<AnimalLinkWidget>({
        .seed = 5,
        .endRound =
            [](auto& played) {
                for (int r = 0; r < Board::kSide; ++r)
                    for (int c = 0; c < Board::kSide; ++c)
                        played.game().board->placeTile(r, c, AnimalType(stuck[r][c].digitValue()));
                played.step(0);
                played.game().processMatches();
            },
        .resultTitle = QStringLiteral("训练结束"),
        .resultButton = QStringLiteral("重新开始"),
        // A board that can be played.
        .freshRound =
            [](auto& played) {
                AnimalLinkGame& game = played.game();
                return game.isPlaying && game.board->hasValidMoves();
            },
        .roundGoesOn = [](auto& played) { return played.game().isPlaying; },
    });
}

std::unique_ptr<Entry> makeEntry(const QString& screen)
{
    static const std::map<QString, std::function<std::unique_ptr<Entry>()>> entries{
        {QStringLiteral("schulte table"), schulteTable},   {QStringLiteral("spot difference"), spotDifference},
        {QStringLiteral("partial perception"), partialPerception}, {QStringLiteral("hat shuffle"), hatShuffle},
        {QStringLiteral("ufo shooting"), ufoShooting},     {QStringLiteral("puzzle"), puzzleGame},
        {QStringLiteral("pipe"), pipeGame},                {QStringLiteral("animal link"), animalLink},
    };
    return entries.at(screen)();
}

} // namespace

class TestResultCards : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void instructionsOverAResult_data()
    {
        QTest::addColumn<QString>("screen");
        // The instructions open in the delay between the end and the card.
        QTest::addColumn<bool>("beforeTheCard");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("pressed");
        const QStringList start{QStringLiteral("开始训练")};
        const QStringList duringPlay{QStringLiteral("重新开始"), QStringLiteral("继续训练")};
        QTest::newRow("schulte table: 重新开始") << "schulte table" << false << duringPlay << duringPlay[0];
        QTest::newRow("schulte table: 继续训练") << "schulte table" << false << duringPlay << duringPlay[1];
        QTest::newRow("schulte table: 重新开始 before the card") << "schulte table" << true << duringPlay << duringPlay[0];
        QTest::newRow("spot difference") << "spot difference" << false << start << start[0];
        QTest::newRow("partial perception") << "partial perception" << false << start << start[0];
        QTest::newRow("hat shuffle") << "hat shuffle" << false << start << start[0];
        QTest::newRow("ufo shooting") << "ufo shooting" << false << start << start[0];
        QTest::newRow("ufo shooting: before the card") << "ufo shooting" << true << start << start[0];
        QTest::newRow("puzzle") << "puzzle" << false << start << start[0];
        QTest::newRow("puzzle: before the card") << "puzzle" << true << start << start[0];
        QTest::newRow("pipe") << "pipe" << false << QStringList{QStringLiteral("好的")} << QStringLiteral("好的");
        QTest::newRow("animal link") << "animal link" << false << start << start[0];
    }
    void instructionsOverAResult()
    {
        QFETCH(QString, screen);
        QFETCH(bool, beforeTheCard);
        QFETCH(QStringList, buttons);
        QFETCH(QString, pressed);
        const std::unique_ptr<Entry> played = makeEntry(screen);
        QVERIFY(played->start());
        played->endRound();
        QPointer<QWidget> result;
        if (!beforeTheCard) {
            played->wait(played->cardDelayMs());
            result = played->result();
            QVERIFY(result);
        }

        played->help();
        QTRY_VERIFY_WITH_TIMEOUT(played->instructions(), kittest::kHangGuardMs);
        QCOMPARE(played->instructionButtons(), buttons);
        QVERIFY(played->pressInstructions(pressed));

        if (pressed == QStringLiteral("继续训练")) {
            // The result card stays, and its own button still leads on.
            QVERIFY(played->result());
            QVERIFY(played->pressResult());
            QTRY_VERIFY_WITH_TIMEOUT(!played->result(), kittest::kHangGuardMs);
            QVERIFY(played->roundGoesOn());
            return;
        }
        // The card is gone for good, the new round runs, and nothing of the
        // round before comes over it later.
        QVERIFY(!played->result());
        QTRY_VERIFY_WITH_TIMEOUT(!result, kittest::kHangGuardMs);
        QVERIFY(played->freshRound());
        played->wait(played->cardDelayMs() + 500);
        QVERIFY(!played->result());
        QVERIFY(played->roundGoesOn());
    }
};

QTEST_MAIN(TestResultCards)
#include "test_visual_skills_result_cards.moc"
