// The fusion screens the way a patient meets them, with real clicks and keys in
// a window that holds the navigator: the settings dialog after the first
// frame, then the instructions, then play; the settings button stops the keys
// until it is confirmed, and the keys still reach the game afterwards.

#include "common/utils/screen_height.h"
#include "common/widget/loading_overlay.h"
#include "common/widget/navigator.h"
#include "fusion_fixture.h"
#include "games/binocular_vision/merge_view/animal_bound/animal_bound_widget.h"
#include "games/binocular_vision/merge_view/e_direction_merge/e_direction_merge_widget.h"
#include "games/binocular_vision/merge_view/flash_dot/flash_dot_widget.h"
#include "games/binocular_vision/merge_view/frame_merge/frame_merge_widget.h"
#include "games/binocular_vision/merge_view/shape_fusion/shape_fusion_widget.h"
#include "games/binocular_vision/merge_view/shape_merge/shape_merge_widget.h"
#include "games/kit/alert_card.h"
#include "games/kit/setting_dialog/sv_setting_view.h"
#include "support/hang_guard.h"
#include "support/recording_gate.h"
#include "support/window_click.h"

#include <QLabel>
#include <QThreadPool>
#include <functional>
#include <QTest>
#include <QtTest>

using kittest::clickCentreOf;

namespace {

using fusiontest::hasLabel;
using fusiontest::Played;

class EScreen : public e_direction_merge::EDirectionMergeWidget {
public:
    using EDirectionMergeWidget::EDirectionMergeWidget;
    using FusionGameScreen::handleStateChange;
};

const QString kTutorialTitleLine = fusiontest::kInstructionsLine;

// The family's catalogue entries whose games draw random numbers: all but the line fusion game.
void addEntries()
{
    QTest::addColumn<QString>("entry");
    for (const char* entry : {"随机点融合（E字方向）", "随机点融合（苹果香蕉）", "随机点融合", "随机点交替闪烁",
                              "随机点框图提示", "随机点实体图提示", "融合找相同"})
        QTest::newRow(entry) << QString::fromUtf8(entry);
}

// A random-dot screen with its game's status texts open to the test.
template <typename S>
class Noticing : public S {
public:
    using S::S;
    using merge_view::FusionGameScreen::handleStateChange;
};

constexpr int kDealtRounds = 3;

// The first rounds of a screen built with `seed`, as its game deals them once
// started, each drawn once its pictures are there; `nextRound` deals the next.
template <typename Screen, typename... Args>
QList<QImage> firstRounds(quint32 seed, const std::function<void(Screen&)>& nextRound, Args... args)
{
    frame_merge::FramePattern::resetImageIndicesForTesting();
    Played<Screen> played;
    if (!played.open({.seed = seed}, args...))
        return {};
    played.game().start();
    QList<QImage> rounds;
    for (int round = 0; round < kDealtRounds; ++round) {
        if (round > 0)
            nextRound(*played.screen);
        played.window.frame();
        // The pictures the round asked for, made on a worker, shown by the next frame.
        QThreadPool::globalInstance()->waitForDone();
        played.window.frame();
        rounds << kittest::renderGame(played.game());
    }
    return rounds;
}

QList<QImage> firstRoundsOf(const QString& entry, quint32 seed)
{
    using namespace e_direction_merge;
    using namespace shape_merge;
    using namespace shape_fusion;
    using namespace flash_dot;
    using namespace frame_merge;
    using namespace animal_bound;
    if (entry == "随机点融合（E字方向）")
        return firstRounds<EDirectionMergeWidget>(seed, [](auto& s) { s.game().newRound(); });
    if (entry == "随机点融合（苹果香蕉）")
        return firstRounds<ShapeMergeWidget>(seed, [](auto& s) { s.game().newGame(); });
    if (entry == "随机点融合")
        return firstRounds<ShapeFusionWidget>(seed, [](auto& s) { s.game().generateNewPattern(); });
    if (entry == "随机点交替闪烁")
        return firstRounds<FlashDotWidget>(seed, [](auto& s) { s.game().resetGame(); });
    if (entry == "随机点框图提示")
        return firstRounds<FrameMergeWidget>(seed, [](auto& s) { s.game().resetGame(); }, false);
    if (entry == "随机点实体图提示")
        return firstRounds<FrameMergeWidget>(seed, [](auto& s) { s.game().resetGame(); }, true);
    return firstRounds<AnimalBoundWidget>(seed, [](auto& s) { s.game().resetRound(); });
}

// Presses "开始训练" in the open instructions and answers the settings the
// rotating pairs then ask for; true once nothing is left over the game.
template <typename Screen>
bool startFromTheInstructions(Played<Screen>& played)
{
    auto& root = played.window;
    if (!root.press(kTutorialTitleLine, QStringLiteral("开始训练")))
        return false;
    if (!QTest::qWaitFor([&] { return !played.instructions(); }, kittest::kHangGuardMs))
        return false;
    // The dialog opens as the instructions close.
    if (root.settings())
        played.answerSettings();
    return QTest::qWaitFor([&] { return !root.settings(); }, kittest::kHangGuardMs);
}

// Played past the first instructions: the game runs.
template <typename Screen, typename... Args>
bool playing(Played<Screen>& played, Args... args)
{
    if (!played.open(args...))
        return false;
    auto& root = played.window;
    // The random-dot screens ask for the settings before their instructions.
    if (!QTest::qWaitFor([&] { return root.settings() || played.instructions(); }, kittest::kHangGuardMs))
        return false;
    if (root.settings()) {
        played.answerSettings();
        if (!QTest::qWaitFor([&] { return played.instructions() != nullptr; }, kittest::kHangGuardMs))
            return false;
    }
    return startFromTheInstructions(played);
}

// The round rule on one screen: the card a round leaves over the screen
// (`leaveCard` opens it and says the text it shows), help pressed under it,
// then "开始训练" from the instructions: the card goes before the new round
// starts, and nothing of it is left over the game.
template <typename Screen, typename... Args>
void checkRoundRule(const std::function<QString(Screen&)>& leaveCard, const std::function<bool(Screen&)>& runs,
                    Args... args)
{
    Played<Screen> played;
    QVERIFY(playing(played, args...));
    auto& root = played.window;
    Screen& screen = *played.screen;
    const QString cardText = leaveCard(screen);
    QTRY_VERIFY_WITH_TIMEOUT(root.card(cardText), kittest::kHangGuardMs);

    // The card's barrier covers the help button: a click at it opens nothing.
    kittest::clickCentreOf(screen.helpButton());
    QCoreApplication::processEvents();
    QVERIFY(!played.instructions());
    QVERIFY(root.card(cardText));
    // Opened under the card all the same, the instructions start the round
    // only after taking the card away.
    screen.showTutorial();
    QTRY_VERIFY_WITH_TIMEOUT(played.instructions(), kittest::kHangGuardMs);
    QCOMPARE(root.buttonsOf(kTutorialTitleLine), QStringList{QStringLiteral("开始训练")});
    QVERIFY(startFromTheInstructions(played));
    QVERIFY(!root.card(cardText));
    QCOMPARE(root.navigator->depth(), 2); // the page under the screen and the screen
    QVERIFY(runs(screen));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(root.view), kittest::kHangGuardMs);
}


// A random-dot screen, whether its game has made its pattern, and what asks the pattern for new dots.
struct DotScreen {
    QWidget* screen = nullptr;
    std::function<bool()> hasPattern;
    std::function<void()> newPattern;
};

template <typename Screen>
DotScreen dotScreen(Screen* screen, std::function<void(Screen*)> newPattern)
{
    return {screen, [screen] { return screen->game().pattern() != nullptr; },
            [screen, newPattern = std::move(newPattern)] { newPattern(screen); }};
}

DotScreen dotScreenOf(const QString& entry)
{
    if (entry == QStringLiteral("随机点融合"))
        return dotScreen<shape_fusion::ShapeFusionWidget>(new shape_fusion::ShapeFusionWidget,
                                                          [](auto* s) { s->game().generateNewPattern(); });
    if (entry == QStringLiteral("随机点交替闪烁"))
        return dotScreen<flash_dot::FlashDotWidget>(new flash_dot::FlashDotWidget,
                                                    [](auto* s) { s->game().resetGame(); });
    if (entry == QStringLiteral("随机点融合（E字方向）"))
        return dotScreen<e_direction_merge::EDirectionMergeWidget>(new e_direction_merge::EDirectionMergeWidget,
                                                                   [](auto* s) { s->game().newRound(); });
    if (entry == QStringLiteral("随机点融合（苹果香蕉）"))
        return dotScreen<shape_merge::ShapeMergeWidget>(new shape_merge::ShapeMergeWidget,
                                                        [](auto* s) { s->game().newGame(); });
    return dotScreen<frame_merge::FrameMergeWidget>(new frame_merge::FrameMergeWidget({}, entry == "随机点实体图提示"),
                                                    [](auto* s) { s->game().resetGame(); });
}

} // namespace

class TestFusionScreens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { setScreenHeight(600); }

    void eScreenFromSettingsToPlay()
    {
        Played<EScreen> played;
        QVERIFY(played.open());
        auto& root = played.window;
        EScreen* screen = played.screen;
        QTRY_VERIFY_WITH_TIMEOUT(root.settings(), kittest::kHangGuardMs);
        QVERIFY(!screen->game().isStarted);
        QVERIFY(hasLabel(screen, QStringLiteral("使用方向键判断E字开口方向，无法辨认时按空格键重新开始")));
        QCOMPARE(screen->separationLabel()->text(), QStringLiteral("当前距离: 4.0"));

        played.answerSettings();
        QTRY_VERIFY_WITH_TIMEOUT(root.card(kTutorialTitleLine), kittest::kHangGuardMs);
        AlertCard* tutorial = root.card(kTutorialTitleLine);
        for (const char* line : {"1. 戴上红蓝眼镜后，注视屏幕中央的E字图形", "2. 使用方向键判断E字开口方向",
                                 "3. 判断正确时图形会分开，错误时会合拢", "4. 按空格键可以重新开始训练"})
            QVERIFY2(hasLabel(tutorial, QString::fromUtf8(line)), line);
        QVERIFY(!screen->game().isStarted);
        clickCentreOf(tutorial->actionButtons().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(screen->game().isStarted, kittest::kHangGuardMs);
        QTRY_VERIFY_WITH_TIMEOUT(screen->gameView()->hasFocus(), kittest::kHangGuardMs);

        auto& game = screen->game();
        for (int i = 0; i < 6; ++i) {
            root.key(Qt::Key_Up);
            QCOMPARE(screen->separationLabel()->text(),
                     QStringLiteral("当前距离: ") + QString::number(game.separation(), 'f', 1));
        }
        // Answer right once more to be sure the separation is off 4.0.
        const int arrows[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
        root.key(arrows[int(game.direction())]);
        QVERIFY(game.separation() > 4.0);
        // The answers sound through the screen's services.
        QCOMPARE(root.sound.played.last(), QStringLiteral("success"));

        // The settings button stops the keys until the dialog is confirmed.
        clickCentreOf(screen->settingsButton());
        QTRY_VERIFY_WITH_TIMEOUT(root.settings(), kittest::kHangGuardMs);
        QVERIFY(!game.isStarted);
        const double before = game.separation();
        root.key(Qt::Key_Space);
        QCOMPARE(game.separation(), before);
        clickCentreOf(root.settings()->actionButtons().at(0)); // the answers are still chosen
        QTRY_VERIFY_WITH_TIMEOUT(game.isStarted, kittest::kHangGuardMs);
        QCOMPARE(game.separation(), 4.0);
        QVERIFY(!root.card(kTutorialTitleLine));
        QTRY_VERIFY_WITH_TIMEOUT(screen->gameView()->hasFocus(), kittest::kHangGuardMs);
        root.key(arrows[int(game.direction())]);
        QCOMPARE(game.separation(), 14.0);
        QCOMPARE(screen->separationLabel()->text(), QStringLiteral("当前距离: 14.0"));

        // The buttons never take the focus from the game.
        clickCentreOf(screen->helpButton());
        QTRY_VERIFY_WITH_TIMEOUT(root.card(kTutorialTitleLine), kittest::kHangGuardMs);
        QVERIFY(game.isStarted);
        clickCentreOf(root.card(kTutorialTitleLine)->actionButtons().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(screen->gameView()->hasFocus(), kittest::kHangGuardMs);
        QCOMPARE(game.separation(), 4.0); // its start resets
    }

    void statusDialogs()
    {
        Played<EScreen> played;
        QVERIFY(played.open());
        auto& root = played.window;
        EScreen* screen = played.screen;
        QTRY_VERIFY_WITH_TIMEOUT(root.settings(), kittest::kHangGuardMs);
        clickCentreOf(root.settings()->actionButtons().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(root.card(kTutorialTitleLine), kittest::kHangGuardMs);
        clickCentreOf(root.card(kTutorialTitleLine)->actionButtons().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(!root.card(kTutorialTitleLine), kittest::kHangGuardMs);

        screen->handleStateChange(QStringLiteral("训练开始 showDialog:x"));
        screen->handleStateChange(QStringLiteral("showDialog:坚持住"));
        QTRY_VERIFY_WITH_TIMEOUT(root.card(QStringLiteral("坚持住")), kittest::kHangGuardMs);
        QCOMPARE(root.navigator->depth(), 3);
        clickCentreOf(root.card(QStringLiteral("坚持住"))->actionButtons().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(!root.card(QStringLiteral("坚持住")), kittest::kHangGuardMs);
        screen->handleStateChange(QStringLiteral("showDialog:"));
        QTRY_COMPARE_WITH_TIMEOUT(root.navigator->depth(), 3, kittest::kHangGuardMs); // an empty notice still opens
    }

    void ringScreenKeepsItsRingOnStart()
    {
        Played<shape_fusion::ShapeFusionWidget> played;
        QVERIFY(played.open());
        auto& root = played.window;
        shape_fusion::ShapeFusionWidget* screen = played.screen;
        QVERIFY(!screen->separationLabel());
        QVERIFY(hasLabel(screen, QStringLiteral("判断大小图形是否一致\n（一样按←方向键，不一样按→方向键，空格键：重新开始）")));
        QTRY_VERIFY_WITH_TIMEOUT(root.settings(), kittest::kHangGuardMs);
        clickCentreOf(root.settings()->actionButtons().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(root.card(kTutorialTitleLine), kittest::kHangGuardMs);
        QVERIFY(hasLabel(root.card(kTutorialTitleLine), QStringLiteral("3.一样按←方向键，不一样按→方向键")));
        clickCentreOf(root.card(kTutorialTitleLine)->actionButtons().at(0));
        auto& game = screen->game();
        QTRY_VERIFY_WITH_TIMEOUT(game.isStarted, kittest::kHangGuardMs);
        root.key(game.isConsistent() ? Qt::Key_Left : Qt::Key_Right);
        QCOMPARE(game.separation(), 20.0);

        clickCentreOf(screen->helpButton());
        QTRY_VERIFY_WITH_TIMEOUT(root.card(kTutorialTitleLine), kittest::kHangGuardMs);
        clickCentreOf(root.card(kTutorialTitleLine)->actionButtons().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(!root.card(kTutorialTitleLine), kittest::kHangGuardMs);
        QCOMPARE(game.separation(), 20.0); // its start does not reset

        clickCentreOf(screen->settingsButton());
        QTRY_VERIFY_WITH_TIMEOUT(root.settings(), kittest::kHangGuardMs);
        clickCentreOf(root.settings()->actionButtons().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(game.isStarted, kittest::kHangGuardMs);
        QCOMPARE(game.separation(), 10.0);
    }

    // The seed of the screen's services is the seed of its game: the same
    // seed deals the same rounds, one after the other, another seed others.
    void theSeedGivesTheRound_data() { addEntries(); }
    void theSeedGivesTheRound()
    {
        QFETCH(QString, entry);
        const QList<QImage> dealt = firstRoundsOf(entry, 7);
        QCOMPARE(dealt.size(), kDealtRounds);
        for (const QImage& round : dealt)
            QVERIFY(!round.isNull());
        const QList<QImage> again = firstRoundsOf(entry, 7);
        QCOMPARE(again.size(), kDealtRounds);
        for (int round = 0; round < kDealtRounds; ++round)
            QVERIFY2(again[round] == dealt[round], qPrintable(QStringLiteral("round %1").arg(round)));
        QVERIFY(firstRoundsOf(entry, 8) != dealt);
    }

    // Help while a card of the round before is up: a round started from the
    // instructions takes that card away first. The random-dot screens' own card
    // is the game's notice, the rotating pairs' is the result of a training run;
    // the line fusion game leaves none.
    void aStartedRoundTakesTheLastCardAway_data() { addEntries(); }
    void aStartedRoundTakesTheLastCardAway()
    {
        QFETCH(QString, entry);
        const auto notice = [](auto& screen) {
            screen.handleStateChange(QStringLiteral("showDialog:坚持住"));
            return QStringLiteral("坚持住");
        };
        const auto started = [](auto& screen) { return screen.game().isStarted; };
        if (entry == "随机点融合（E字方向）")
            checkRoundRule<Noticing<e_direction_merge::EDirectionMergeWidget>>(notice, started);
        else if (entry == "随机点融合（苹果香蕉）")
            checkRoundRule<Noticing<shape_merge::ShapeMergeWidget>>(notice, started);
        else if (entry == "随机点融合")
            checkRoundRule<Noticing<shape_fusion::ShapeFusionWidget>>(notice, started);
        else if (entry == "随机点交替闪烁")
            checkRoundRule<Noticing<flash_dot::FlashDotWidget>>(notice, started);
        else if (entry == "随机点框图提示")
            checkRoundRule<Noticing<frame_merge::FrameMergeWidget>>(notice, started, false);
        else if (entry == "随机点实体图提示")
            checkRoundRule<Noticing<frame_merge::FrameMergeWidget>>(notice, started, true);
        else
            checkRoundRule<animal_bound::AnimalBoundWidget>(
                [](animal_bound::AnimalBoundWidget& screen) {
                    screen.game().update(animal_bound::AnimalBoundGame::kRunSeconds); // the run ends
                    return QStringLiteral("本轮结束\n得分: 0");
                },
                [](animal_bound::AnimalBoundWidget& screen) {
                    return screen.game().isPlaying &&
                           screen.game().remainingSeconds() == animal_bound::AnimalBoundGame::kRunSeconds;
                });
    }

    void fruitScreenClosedDuringTheDialog()
    {
        Played<shape_merge::ShapeMergeWidget> played;
        QVERIFY(played.open());
        auto& root = played.window;
        shape_merge::ShapeMergeWidget* screen = played.screen;
        QVERIFY(hasLabel(screen, QStringLiteral("香蕉按←方向键，苹果按→方向键，无法辨认时按空格键重新开始")));
        QTRY_VERIFY_WITH_TIMEOUT(root.settings(), kittest::kHangGuardMs);
        QVERIFY(screen->game().pattern());
        // The daily limit closes the top route without an answer, then the page.
        root.navigator->closeTopRoute();
        QTRY_VERIFY_WITH_TIMEOUT(!root.settings(), kittest::kHangGuardMs);
        QVERIFY(!screen->game().isStarted);
        QPointer<QWidget> alive(screen);
        root.navigator->closeTopRoute();
        QTRY_VERIFY_WITH_TIMEOUT(!alive, kittest::kHangGuardMs);
    }

    // A screen that goes while a worker makes its pattern's new pictures: the
    // job finishes into its own result and touches nothing of the screen, its
    // game or its pattern (the sanitized tree tells).
    void closedWhileARecordingIsInFlight_data()
    {
        QTest::addColumn<QString>("entry");
        for (const char* entry : {"随机点融合", "随机点交替闪烁", "随机点融合（E字方向）", "随机点融合（苹果香蕉）",
                                  "随机点框图提示", "随机点实体图提示"})
            QTest::newRow(entry) << QString::fromUtf8(entry);
    }
    void closedWhileARecordingIsInFlight()
    {
        QFETCH(QString, entry);
        kittest::ScreenRoot root;
        const DotScreen shown = dotScreenOf(entry);
        QVERIFY(root.show(shown.screen));
        QTRY_VERIFY_WITH_TIMEOUT(shown.hasPattern(), kittest::kHangGuardMs);
        QVERIFY(kittest::deleteWhileARecordingIsHeld(shown.screen, shown.newPattern));
        QVERIFY(root.navigator->depth() >= 1);
    }
};

QTEST_MAIN(TestFusionScreens)
#include "test_fusion_screens.moc"
