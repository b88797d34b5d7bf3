// The stereopsis screens the way a patient meets them, with real clicks and
// keys in a window that holds the navigator: what opens after the first
// frame, what the instructions' "开始训练" starts, the cards and dialogs after
// answers, and that the keys stay with the game view throughout.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/utils/screen_height.h"
#include "games/binocular_vision/stereoscopic_view/depth_sort/depth_sort_widget.h"
#include "games/binocular_vision/stereoscopic_view/dynamic_dot/dynamic_dot_widget.h"
#include "games/binocular_vision/stereoscopic_view/e_direction_random_dot/e_direction_random_dot_widget.h"
#include "games/binocular_vision/stereoscopic_view/random_dot/random_dot_widget.h"
#include "games/kit/overlay_message.h"
#include "games/kit/setting_dialog/sv_setting_dialog.h"
#include "support/recording_gate.h"
#include "support/screen_window.h"

#include <QThreadPool>
#include <QtTest>
#include <functional>

using kittest::clickCentreOf;
using kittest::hasLabel;
using Root = kittest::ScreenRoot;

namespace {

const QString kTutorialLine = QStringLiteral("训练前，请配戴好红蓝眼镜");

OverlayMessage* shownCard(QWidget* screen)
{
    for (OverlayMessage* card : screen->findChildren<OverlayMessage*>())
        if (card->isVisible())
            return card;
    return nullptr;
}

void startFromTutorial(Root& root)
{
    QTRY_VERIFY(root.card(kTutorialLine));
    clickCentreOf(root.card(kTutorialLine)->actionButtons().at(0));
    QTRY_VERIFY(!root.card(kTutorialLine));
}

// A click on the game view where the game draws `at`, as a person's click goes.
void clickGame(Root& root, stereoscopic_view::StereoGameScreen* screen, QPointF at)
{
    kittest::clickWindowAt(&root.window, screen->gameView()->mapTo(&root.window, at.toPoint()));
}

} // namespace

class TestStereoScreens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        setScreenHeight(600);
        SVSettingDialog::bean()->glasses.reset();
        SVSettingDialog::bean()->mode.reset();
    }

    void staticScreenCardsAfterAnswers()
    {
        Root root;
        auto* screen = new stereo_random_dot::RandomDotWidget;
        QVERIFY(root.show(screen));
        QVERIFY(!screen->settingsButton());
        QTRY_VERIFY(root.card(kTutorialLine));
        QVERIFY(!root.settings());
        for (const char* line : {"1. 戴上红蓝眼镜后，注视中央的随机点图案", "4. 答对后进入下一轮"})
            QVERIFY2(hasLabel(root.card(kTutorialLine), QString::fromUtf8(line)), line);
        auto& game = screen->game();
        QVERIFY(!game.isPlaying);
        startFromTutorial(root);
        QVERIFY(game.isPlaying);

        const auto& target = *game.currentShape();
        clickGame(root, screen, {target.position().x() + 5, target.position().y() + 5});
        QTRY_VERIFY(shownCard(screen));
        QCOMPARE(shownCard(screen)->title(), QStringLiteral("你真棒！"));
        QCOMPARE(shownCard(screen)->message(), std::optional<QString>(QStringLiteral("回答正确")));
        clickCentreOf(shownCard(screen)->buttons().at(0));
        QTRY_VERIFY(!shownCard(screen));
        QTRY_VERIFY(screen->gameView()->hasFocus());

        const auto wrong = std::find_if(game.referenceShapes().begin(), game.referenceShapes().end(),
                                        [&](const auto& r) { return r != game.currentShape(); });
        clickGame(root, screen, {(*wrong)->position().x() + 5, (*wrong)->position().y() + 5});
        QTRY_VERIFY(shownCard(screen));
        QCOMPARE(shownCard(screen)->title(), QStringLiteral("好遗憾"));
        QCOMPARE(shownCard(screen)->message(), std::optional<QString>(QStringLiteral("答错了")));
    }

    void matchingDialogFreezesTheDots()
    {
        Root root;
        auto* screen = new dynamic_dot::DynamicDotWidget;
        QVERIFY(root.show(screen));
        startFromTutorial(root);
        auto& game = screen->game();
        QVERIFY(game.isPlaying);
        const auto& patterns = game.patterns();
        const auto partner = std::find_if(patterns.begin() + 1, patterns.end(),
                                          [&](const auto& p) { return p->shapeType != patterns[0]->shapeType; });
        clickGame(root, screen, {patterns[0]->position().x(), patterns[0]->position().y()});
        clickGame(root, screen, {(*partner)->position().x(), (*partner)->position().y()});
        QTRY_VERIFY(root.card(QStringLiteral("答错了")));
        QVERIFY(hasLabel(root.card(QStringLiteral("答错了")), QStringLiteral("好遗憾")));
        QVERIFY(!game.isPlaying);
        // Frozen under the dialog: four renewals' worth of time changes nothing.
        const auto dots = patterns[1]->backgroundDots();
        game.update(8.0);
        QCOMPARE(patterns[1]->backgroundDots(), dots);

        std::vector<std::optional<dynamic_dot::ShapeType>> before;
        for (const auto& p : patterns)
            before.push_back(p->shapeType);
        clickCentreOf(root.card(QStringLiteral("答错了"))->actionButtons().at(0));
        QTRY_VERIFY(!root.card(QStringLiteral("答错了")));
        QVERIFY(game.isPlaying && game.canTap && !game.selectedPattern());
        for (const auto& p : patterns)
            QVERIFY(!p->isSelected);
        game.update(2.0);
        QVERIFY(patterns[1]->backgroundDots() != dots);
        QTRY_VERIFY(screen->gameView()->hasFocus());
    }

    void eScreenArrowsAcrossPadAndSettings()
    {
        Root root;
        auto* screen = new e_direction_random_dot::EDirectionRandomDotWidget;
        QVERIFY(root.show(screen));
        QVERIFY(hasLabel(screen, QStringLiteral("使用方向键判断 E 字的开口方向")));
        QTRY_VERIFY(root.settings());
        QCOMPARE(SVSettingDialog::bean()->mode, std::optional<Mode>(Mode::close));
        QVERIFY(!root.card(kTutorialLine));
        root.answerGlasses("blueRed");
        auto& game = screen->game();
        QCOMPARE(game.glasses, GlassesType::blueRed);
        QCOMPARE(game.pattern()->glasses, GlassesType::blueRed);
        startFromTutorial(root);
        QVERIFY(game.isPlaying);
        QTRY_VERIFY(screen->gameView()->hasFocus());

        const int keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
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
        QTRY_VERIFY(root.settings());
        root.answerGlasses("redBlue");
        QCOMPARE(game.pattern()->glasses, GlassesType::redBlue);
        startFromTutorial(root);
        QTRY_VERIFY(screen->gameView()->hasFocus());
        QVERIFY(answerRight());
    }

    void depthScreenSettingsMidRound()
    {
        Root root(QSize(1280, 720));
        auto* screen = new depth_sort::DepthSortWidget;
        QVERIFY(root.show(screen));
        QVERIFY(hasLabel(screen, QStringLiteral("按照顺序从近到远点击小球")));
        QTRY_VERIFY(root.settings());
        root.answerGlasses("redBlue");
        startFromTutorial(root);
        auto& game = screen->game();
        auto discWith = [&](double separation) {
            for (const auto& s : game.shapes())
                if (s->separation == separation)
                    return s;
            return std::shared_ptr<depth_sort::DepthShape>();
        };
        clickGame(root, screen, {discWith(20)->position().x(), discWith(20)->position().y()});
        QVERIFY(discWith(20)->isCorrect);
        QCOMPARE(game.nextIndex, 1);

        clickCentreOf(screen->settingsButton());
        QTRY_VERIFY(root.settings());
        root.answerGlasses("blueRed");
        QTRY_VERIFY(root.card(kTutorialLine));
        QCOMPARE(game.nextIndex, 0);
        for (const auto& s : game.shapes()) {
            QVERIFY(!s->isCorrect);
            QCOMPARE(s->glasses, GlassesType::blueRed);
        }
        startFromTutorial(root);

        clickGame(root, screen, {discWith(5)->position().x(), discWith(5)->position().y()});
        QTRY_VERIFY(shownCard(screen));
        QCOMPARE(shownCard(screen)->title(), QStringLiteral("答错了"));
        QCOMPARE(shownCard(screen)->message(), std::optional<QString>(QStringLiteral("别灰心，继续加油")));
        // Taps on the card never reach the discs.
        clickGame(root, screen, {discWith(20)->position().x(), discWith(20)->position().y()});
        QVERIFY(!discWith(20)->isCorrect);
        clickCentreOf(shownCard(screen)->buttons().at(0));
        QTRY_VERIFY(!shownCard(screen));
        for (double separation : {20.0, 12.5, 5.0})
            clickGame(root, screen, {discWith(separation)->position().x(), discWith(separation)->position().y()});
        QTRY_VERIFY(shownCard(screen));
        QCOMPARE(shownCard(screen)->title(), QStringLiteral("太棒了！"));
        clickCentreOf(shownCard(screen)->buttons().at(0));
        QTRY_VERIFY(!shownCard(screen));
        QCOMPARE(game.nextIndex, 0);
    }

    void closedDuringTheFirstDialog()
    {
        Root root;
        auto* screen = new depth_sort::DepthSortWidget;
        QVERIFY(root.show(screen));
        QTRY_VERIFY(root.settings());
        // The daily limit closes the top route without an answer, then the page.
        root.navigator->closeTopRoute();
        QTRY_VERIFY(!root.settings());
        QVERIFY(!root.card(kTutorialLine));
        QVERIFY(!screen->game().isPlaying);
        QPointer<QWidget> alive(screen);
        root.navigator->closeTopRoute();
        QTRY_VERIFY(!alive);
    }

    // A screen that goes while a worker makes a stereogram's new picture: the
    // job finishes into its own result and touches nothing of the screen, its
    // game or its patterns (the sanitized tree tells).
    void closedWhileARecordingIsInFlight_data()
    {
        QTest::addColumn<QString>("entry");
        for (const char* entry : {"静态随机点", "动态随机点（找匹配）", "动态随机点（E方向）"})
            QTest::newRow(entry) << QString::fromUtf8(entry);
    }
    void closedWhileARecordingIsInFlight()
    {
        QFETCH(QString, entry);
        Root root;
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
        QPointer<QWidget> screen(created);
        QVERIFY(root.show(created));
        QTRY_VERIFY(hasPattern());
        QThreadPool::globalInstance()->waitForDone(); // what the load asked for
        {
            kittest::RecordingGate gate;
            newPattern();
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

QTEST_MAIN(TestStereoScreens)
#include "test_stereo_screens.moc"
