// The fusion screens the way a patient meets them, with real clicks and keys in
// a window that holds the navigator: the settings dialog after the first
// frame, then the instructions, then play; the settings button stops the keys
// until it is confirmed, and the keys still reach the game afterwards.

#include "common/utils/screen_height.h"
#include "common/widget/loading_overlay.h"
#include "common/widget/navigator.h"
#include "fusion_screen_fixture.h"
#include "games/binocular_vision/merge_view/e_direction_merge/e_direction_merge_widget.h"
#include "games/binocular_vision/merge_view/flash_dot/flash_dot_widget.h"
#include "games/binocular_vision/merge_view/frame_merge/frame_merge_widget.h"
#include "games/binocular_vision/merge_view/shape_fusion/shape_fusion_widget.h"
#include "games/binocular_vision/merge_view/shape_merge/shape_merge_widget.h"
#include "games/kit/alert_card.h"
#include "games/kit/setting_dialog/sv_setting_view.h"
#include "support/recording_gate.h"
#include "support/window_click.h"

#include <QLabel>
#include <QThreadPool>
#include <functional>
#include <QTest>
#include <QtTest>

using kittest::clickCentreOf;

namespace {

using fusiontest::Root;
using fusiontest::hasLabel;

class EScreen : public e_direction_merge::EDirectionMergeWidget {
public:
    using FusionGameScreen::handleStateChange;
};

const QString kTutorialTitleLine = QStringLiteral("训练前，请配戴好红蓝眼镜");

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
    return dotScreen<frame_merge::FrameMergeWidget>(new frame_merge::FrameMergeWidget(entry == "随机点实体图提示"),
                                                    [](auto* s) { s->game().resetGame(); });
}

} // namespace

class TestFusionScreens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { setScreenHeight(600); }

    void eScreenFromSettingsToPlay()
    {
        Root root;
        auto* screen = new EScreen;
        QVERIFY(root.show(screen));
        QTRY_VERIFY(root.settings());
        QVERIFY(!screen->game().isStarted);
        QVERIFY(hasLabel(screen, QStringLiteral("使用方向键判断E字开口方向，无法辨认时按空格键重新开始")));
        QCOMPARE(screen->separationLabel()->text(), QStringLiteral("当前距离: 4.0"));

        root.answerSettings();
        QTRY_VERIFY(root.card(kTutorialTitleLine));
        AlertCard* tutorial = root.card(kTutorialTitleLine);
        for (const char* line : {"1. 戴上红蓝眼镜后，注视屏幕中央的E字图形", "2. 使用方向键判断E字开口方向",
                                 "3. 判断正确时图形会分开，错误时会合拢", "4. 按空格键可以重新开始训练"})
            QVERIFY2(hasLabel(tutorial, QString::fromUtf8(line)), line);
        QVERIFY(!screen->game().isStarted);
        clickCentreOf(tutorial->actionButtons().at(0));
        QTRY_VERIFY(screen->game().isStarted);
        QTRY_VERIFY(screen->gameView()->hasFocus());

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

        // The settings button stops the keys until the dialog is confirmed.
        clickCentreOf(screen->settingsButton());
        QTRY_VERIFY(root.settings());
        QVERIFY(!game.isStarted);
        const double before = game.separation();
        root.key(Qt::Key_Space);
        QCOMPARE(game.separation(), before);
        clickCentreOf(root.settings()->actionButtons().at(0)); // the answers are still chosen
        QTRY_VERIFY(game.isStarted);
        QCOMPARE(game.separation(), 4.0);
        QVERIFY(!root.card(kTutorialTitleLine));
        QTRY_VERIFY(screen->gameView()->hasFocus());
        root.key(arrows[int(game.direction())]);
        QCOMPARE(game.separation(), 14.0);
        QCOMPARE(screen->separationLabel()->text(), QStringLiteral("当前距离: 14.0"));

        // The buttons never take the focus from the game.
        clickCentreOf(screen->helpButton());
        QTRY_VERIFY(root.card(kTutorialTitleLine));
        QVERIFY(game.isStarted);
        clickCentreOf(root.card(kTutorialTitleLine)->actionButtons().at(0));
        QTRY_VERIFY(screen->gameView()->hasFocus());
        QCOMPARE(game.separation(), 4.0); // its start resets
    }

    void statusDialogs()
    {
        Root root;
        auto* screen = new EScreen;
        QVERIFY(root.show(screen));
        QTRY_VERIFY(root.settings());
        clickCentreOf(root.settings()->actionButtons().at(0));
        QTRY_VERIFY(root.card(kTutorialTitleLine));
        clickCentreOf(root.card(kTutorialTitleLine)->actionButtons().at(0));
        QTRY_VERIFY(!root.card(kTutorialTitleLine));

        screen->handleStateChange(QStringLiteral("训练开始 showDialog:x"));
        screen->handleStateChange(QStringLiteral("showDialog:坚持住"));
        QTRY_VERIFY(root.card(QStringLiteral("坚持住")));
        QCOMPARE(root.navigator->depth(), 3);
        clickCentreOf(root.card(QStringLiteral("坚持住"))->actionButtons().at(0));
        QTRY_VERIFY(!root.card(QStringLiteral("坚持住")));
        screen->handleStateChange(QStringLiteral("showDialog:"));
        QTRY_COMPARE(root.navigator->depth(), 3); // an empty notice still opens
    }

    void ringScreenKeepsItsRingOnStart()
    {
        Root root;
        auto* screen = new shape_fusion::ShapeFusionWidget;
        QVERIFY(root.show(screen));
        QVERIFY(!screen->separationLabel());
        QVERIFY(hasLabel(screen, QStringLiteral("判断大小图形是否一致\n（一样按←方向键，不一样按→方向键，空格键：重新开始）")));
        QTRY_VERIFY(root.settings());
        clickCentreOf(root.settings()->actionButtons().at(0));
        QTRY_VERIFY(root.card(kTutorialTitleLine));
        QVERIFY(hasLabel(root.card(kTutorialTitleLine), QStringLiteral("3.一样按←方向键，不一样按→方向键")));
        clickCentreOf(root.card(kTutorialTitleLine)->actionButtons().at(0));
        auto& game = screen->game();
        QTRY_VERIFY(game.isStarted);
        root.key(game.isConsistent() ? Qt::Key_Left : Qt::Key_Right);
        QCOMPARE(game.separation(), 20.0);

        clickCentreOf(screen->helpButton());
        QTRY_VERIFY(root.card(kTutorialTitleLine));
        clickCentreOf(root.card(kTutorialTitleLine)->actionButtons().at(0));
        QTRY_VERIFY(!root.card(kTutorialTitleLine));
        QCOMPARE(game.separation(), 20.0); // its start does not reset

        clickCentreOf(screen->settingsButton());
        QTRY_VERIFY(root.settings());
        clickCentreOf(root.settings()->actionButtons().at(0));
        QTRY_VERIFY(game.isStarted);
        QCOMPARE(game.separation(), 10.0);
    }

    void fruitScreenClosedDuringTheDialog()
    {
        Root root;
        auto* screen = new shape_merge::ShapeMergeWidget;
        QVERIFY(root.show(screen));
        QVERIFY(hasLabel(screen, QStringLiteral("香蕉按←方向键，苹果按→方向键，无法辨认时按空格键重新开始")));
        QTRY_VERIFY(root.settings());
        QVERIFY(screen->game().pattern());
        // The daily limit closes the top route without an answer, then the page.
        root.navigator->closeTopRoute();
        QTRY_VERIFY(!root.settings());
        QVERIFY(!screen->game().isStarted);
        QPointer<QWidget> alive(screen);
        root.navigator->closeTopRoute();
        QTRY_VERIFY(!alive);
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
        Root root;
        const DotScreen shown = dotScreenOf(entry);
        QPointer<QWidget> screen(shown.screen);
        QVERIFY(root.show(shown.screen));
        QTRY_VERIFY(shown.hasPattern());
        QThreadPool::globalInstance()->waitForDone(); // what the load asked for
        {
            kittest::RecordingGate gate;
            shown.newPattern();
            QVERIFY(gate.waitForHeld());
            // Gone at once, as the navigator's deleteLater takes it, without the
            // picture its slide takes (a frame that could wait for the held job).
            delete screen.data();
            QVERIFY(!screen);
        } // the gate opens and the held jobs finish
        QCoreApplication::processEvents();
        QVERIFY(root.navigator->depth() >= 1);
    }
};

QTEST_MAIN(TestFusionScreens)
#include "test_fusion_screens.moc"
