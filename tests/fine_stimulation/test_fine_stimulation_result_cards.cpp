// Every screen of the family that shows a result card, played into it, with
// the instructions opened over it: a round started from them takes the result
// card away first and leaves nothing of it to run later; "继续训练" and the
// screens' own buttons do what they did before.
//
// Each row first clicks the help button as a person would. Over a result card
// it is out of reach, under the slot card's backdrop or the score dialog's
// barrier, so the instructions are then opened by the help button's own
// action. Their buttons are pressed for real where they lie on top.

#define QTEST_QPA_MOUSE_HANDLING

#include "fine_stimulation_fixture.h"
#include "games/fine_stimulation/game1/game1_widget.h"
#include "games/fine_stimulation/game2/game2_widget.h"
#include "games/fine_stimulation/jump_chess/jump_chess_widget.h"
#include "games/fine_stimulation/memory_match/memory_match_widget.h"
#include "games/fine_stimulation/wire_thread/wire_thread_widget.h"
#include "support/hang_guard.h"

#include <QtTest>
#include <memory>

namespace {

const QString kScoreTitle = QStringLiteral("训练结束");
const QString kWellDone = QStringLiteral("你真棒！");

// One screen of the table.
class ResultCase {
public:
    virtual ~ResultCase() = default;
    // Opens the screen and plays until its result card is up; that card, or null.
    virtual QWidget* playToResult() = 0;
    // The result card shown now: the screen's score dialog or the card in its slot.
    virtual QWidget* shownResult() = 0;
    virtual QWidget* helpButton() = 0;
    virtual QWidget* gameView() = 0;
    // What the help button runs.
    virtual void help() = 0;
    virtual QStringList instructionButtons() = 0;
    // A real click on the instructions' button; the card is left to go or stay.
    virtual bool pressInstructions(const QString& button) = 0;
    // Checks the game after the button, as the screen runs it on.
    virtual void checkRoundAfter(const QString& button) = 0;
};

template <typename Screen>
struct Case : ResultCase, finetest::Played<Screen> {
    QWidget* shownResult() override
    {
        if (QWidget* dialog = this->window.card(kScoreTitle))
            return dialog;
        OverlayMessage* card = this->window.slotCard();
        return card && card->title() == kWellDone ? card : nullptr;
    }
    QWidget* helpButton() override { return this->screen->helpButton(); }
    QWidget* gameView() override { return this->screen->gameView(); }
    QStringList instructionButtons() override
    {
        OverlayMessage* card = this->window.slotCard();
        return card && card->title() == QStringLiteral("训练说明") ? this->window.slotButtons() : QStringList{};
    }
    bool pressInstructions(const QString& button) override
    {
        const bool pressed = this->window.pressSlot(button);
        QCoreApplication::processEvents();
        return pressed;
    }
};

// 精细描点: an hour of play ends in the score dialog.
struct TapCase : Case<game1::Game1Widget> {
    QWidget* playToResult() override
    {
        if (!start())
            return nullptr;
        run(game1::Game1::kPlaySeconds, 1.0);
        return QTest::qWaitFor([this] { return window.card(kScoreTitle) != nullptr; }, kittest::kHangGuardMs)
                   ? window.card(kScoreTitle)
                   : nullptr;
    }
    void help() override { screen->showTutorial(); }
    void checkRoundAfter(const QString&) override {}
};

// 连线: the same with its pairs.
struct ConnectCase : Case<game2::Game2Widget> {
    QWidget* playToResult() override
    {
        if (!start(QStringLiteral("好的")))
            return nullptr;
        run(game2::Game2::kPlaySeconds, 1.0);
        return QTest::qWaitFor([this] { return window.card(kScoreTitle) != nullptr; }, kittest::kHangGuardMs)
                   ? window.card(kScoreTitle)
                   : nullptr;
    }
    void help() override { screen->showTutorial(); }
    void checkRoundAfter(const QString&) override {}
};

// 记忆找相同: the eighth pair brings "你真棒！".
struct MemoryCase : Case<memory_match::MemoryMatchWidget> {
    void tap(int i)
    {
        const memory_match::MemoryCard& card = *game().cards.at(size_t(i));
        window.clickCanvas((card.position() + card.size() / 2).toOffset());
    }
    QWidget* playToResult() override
    {
        if (!start())
            return nullptr;
        advance(memory_match::MemoryMatchGame::kPreviewSeconds * 1000);
        for (int i = 0; i < 16; ++i) {
            if (game().cards[size_t(i)]->isMatched)
                continue;
            int partner = i + 1;
            while (game().cards[size_t(partner)]->imagePath != game().cards[size_t(i)]->imagePath)
                ++partner;
            tap(i);
            tap(partner);
            advance(memory_match::MemoryMatchGame::kMatchMs);
        }
        return shownResult();
    }
    void help() override { screen->showTutorial(); }
    void checkRoundAfter(const QString&) override
    {
        QVERIFY(game().isPreview);
        QCOMPARE(game().score, 0);
        QCOMPARE(game().countdown, memory_match::MemoryMatchGame::kPreviewSeconds);
        for (const memory_match::CardPtr& card : game().cards)
            QVERIFY(card->isFlipped && !card->isMatched);
        advance(memory_match::MemoryMatchGame::kPreviewSeconds * 1000);
        QVERIFY(game().canFlip && !game().isPreview);
        QVERIFY(!window.slotCard());
    }
};

// 智力棋: six jumps leave 26 pegs and no jump.
struct PegCase : Case<jump_chess::JumpChessWidget> {
    QPointF hole(int row, int column) const { return game()._getPosition(row, column).toOffset(); }
    QWidget* playToResult() override
    {
        if (!start())
            return nullptr;
        const int script[][4] = {{5, 3, 3, 3}, {2, 3, 4, 3}, {3, 5, 3, 3}, {0, 3, 2, 3}, {3, 2, 3, 4}, {3, 0, 3, 2}};
        for (const auto& jump : script)
            drag(hole(jump[0], jump[1]), hole(jump[2], jump[3]));
        return shownResult();
    }
    void help() override { screen->_showTutorial(); }
    void checkRoundAfter(const QString& button) override
    {
        QVERIFY(!game().isPaused);
        const int elapsed = game().elapsedSeconds;
        run(1, finetest::kQuarterSecond);
        QCOMPARE(game().elapsedSeconds, elapsed + 1);
        if (button == QStringLiteral("继续训练")) {
            // The board stays as the game ended it.
            QCOMPARE(game()._getRemainingPieces(), 26);
            QCOMPARE(game().moves, 6);
            return;
        }
        QCOMPARE(elapsed, 0);
        QCOMPARE(game()._getRemainingPieces(), 32);
        QCOMPARE(game().moves, 0);
        drag(hole(1, 3), hole(3, 3));
        QCOMPARE(game().moves, 1);
    }
};

// 穿钢丝: a release in the strip completes the level.
struct WireCase : Case<wire_thread::WireThreadWidget> {
    QWidget* playToResult() override
    {
        if (!start(QStringLiteral("知道了"), {.seed = 7}))
            return nullptr;
        window.frame();
        // The start on whole pixels and every gap wide open at its height.
        const pyrix::Vec2 start(1230, 300);
        game().wire->startPoint = start;
        game().wire->reset();
        for (const auto& wall : game().obstacles)
            wall->position().setY(start.y());
        for (auto wall = game().obstacles.rbegin(); wall != game().obstacles.rend(); ++wall)
            drag(game().wire->lastAnchor().toOffset(), QPointF((*wall)->position().x(), start.y()));
        drag(game().wire->lastAnchor().toOffset(), QPointF(30, start.y()));
        return shownResult();
    }
    void help() override { screen->_showTutorial(); }
    void checkRoundAfter(const QString&) override
    {
        // "知道了" starts the game only once: the completed level stays as it is.
        QCOMPARE(game().level, 2);
        QCOMPARE(int(game().obstacles.size()), 2);
        QVERIFY(game().isStarted);
    }
};

std::unique_ptr<ResultCase> caseOf(const QString& screen)
{
    if (screen == QStringLiteral("精细描点"))
        return std::make_unique<TapCase>();
    if (screen == QStringLiteral("连线"))
        return std::make_unique<ConnectCase>();
    if (screen == QStringLiteral("记忆找相同"))
        return std::make_unique<MemoryCase>();
    if (screen == QStringLiteral("智力棋"))
        return std::make_unique<PegCase>();
    return std::make_unique<WireCase>();
}

} // namespace

class TestResultCards : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theInstructionsOverTheResultCard_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("pressed");
        // A dialog over the screen: the instructions open beneath it, out of reach.
        QTest::addColumn<bool>("underDialog");
        const QStringList duringPlay{QStringLiteral("重新开始"), QStringLiteral("继续训练")};
        QTest::newRow("精细描点: 开始训练") << QStringLiteral("精细描点") << QStringList{QStringLiteral("开始训练")}
                                      << QStringLiteral("开始训练") << true;
        QTest::newRow("连线: 好的") << QStringLiteral("连线") << QStringList{QStringLiteral("好的")}
                                << QStringLiteral("好的") << true;
        QTest::newRow("记忆找相同: 开始训练") << QStringLiteral("记忆找相同") << QStringList{QStringLiteral("开始训练")}
                                       << QStringLiteral("开始训练") << false;
        QTest::newRow("智力棋: 重新开始") << QStringLiteral("智力棋") << duringPlay << QStringLiteral("重新开始") << false;
        QTest::newRow("智力棋: 继续训练") << QStringLiteral("智力棋") << duringPlay << QStringLiteral("继续训练") << false;
        QTest::newRow("穿钢丝: 知道了") << QStringLiteral("穿钢丝") << QStringList{QStringLiteral("知道了")}
                                   << QStringLiteral("知道了") << false;
    }
    void theInstructionsOverTheResultCard()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, offered);
        QFETCH(QString, pressed);
        QFETCH(bool, underDialog);
        std::unique_ptr<ResultCase> played = caseOf(screen);
        QWidget* result = played->playToResult();
        QVERIFY(result);
        const QPointer<QWidget> watched(result);

        kittest::clickCentreOf(played->helpButton());
        QCoreApplication::processEvents();
        QCOMPARE(played->shownResult(), watched.data());
        QVERIFY(played->instructionButtons().isEmpty());
        played->help();
        QCOMPARE(played->instructionButtons(), offered);
        QVERIFY(played->pressInstructions(pressed));
        if (underDialog) {
            // Beneath the dialog the button takes no tap: the dialog stays, its
            // "再来一局" is still the way on.
            QCOMPARE(played->shownResult(), watched.data());
            QCOMPARE(played->instructionButtons(), offered);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!watched, kittest::kHangGuardMs);
        QVERIFY(!played->shownResult());
        QVERIFY(played->instructionButtons().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), played->gameView(), kittest::kHangGuardMs);
        played->checkRoundAfter(pressed);
    }
};

QTEST_MAIN(TestResultCards)
#include "test_fine_stimulation_result_cards.moc"
