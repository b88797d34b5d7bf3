// The instructions card of the game screens: what its buttons run, that the
// keys come back to the game, that a round started from it first takes away
// the result card of the round before, and that nothing runs when the card is
// closed from outside. Real clicks into the program's window in small.
#define QTEST_QPA_MOUSE_HANDLING

#include "engine/game/pyrix_game.h"
#include "games/kit/alert_card.h"
#include "games/kit/game_screen_frame.h"
#include "games/kit/overlay_message.h"
#include "support/hang_guard.h"
#include "support/screen_window.h"

#include <QLabel>
#include <QPointer>
#include <QtTest>

namespace {

// A screen as the games build theirs, whose buttons record what they ran.
class Screen : public GameScreenFrame {
public:
    explicit Screen(ScreenServices services) : GameScreenFrame(std::move(services), nullptr)
    {
        hostGame(std::make_shared<pyrix::PyrixGame>());
        addLeftButtons([this] { help(); });
    }
    void help()
    {
        QStringList lines{QStringLiteral("1. 看")};
        auto record = [this](const char* what) { return [this, what] { ran << QString::fromLatin1(what); }; };
        std::function<void()> start = record("start");
        if (startAsks)
            start = [this, start] {
                showAlert(this, QStringLiteral("训练配置"), new QLabel(QStringLiteral("问")), QStringLiteral("确认"),
                          thenFocus(start));
            };
        std::vector<AlertCardAction> buttons =
            playButtons(playing, {.restart = record("restart"), .resume = record("resume"), .start = start});
        if (inSlot)
            showInstructions({.message = lines.join(u'\n'), .buttons = std::move(buttons)});
        else
            showInstructions({.content = new QLabel(lines.join(u'\n')), .buttons = std::move(buttons)});
    }
    void showResult()
    {
        overlay().setValue(new OverlayMessage(
            {.title = QStringLiteral("训练结束"), .actions = {cardAction(QStringLiteral("再来一次"), [this] {
                 ran << QStringLiteral("again");
             })}}));
    }
    void afterFirstFrame() override { help(); }

    bool playing = false;
    bool inSlot = false;
    // The start asks something first, as the screens that open their settings from it.
    bool startAsks = false;
    QStringList ran;
};

struct Shown : kittest::GameScreenWindow<Screen> {
    bool open(bool inSlot, bool playing)
    {
        auto* made = new Screen({.sound = &sound});
        made->inSlot = inSlot;
        made->playing = playing;
        return show(made) && QTest::qWaitFor([this] { return instructions() != nullptr; }, kittest::kHangGuardMs);
    }
    // The instructions wherever the screen keeps them.
    QWidget* instructions() const
    {
        if (screen->inSlot) {
            OverlayMessage* shown = slotCard();
            return shown && shown->title() == QStringLiteral("训练说明") ? shown : nullptr;
        }
        return card(QStringLiteral("1. 看"));
    }
    // Once the card is laid out on screen, as a person sees it before pressing.
    bool pressInstructions(const QString& button)
    {
        const bool laidOut =
            QTest::qWaitFor([this] { return kittest::cardButtonsLaidOut(instructions()); }, kittest::kHangGuardMs);
        return laidOut && (screen->inSlot ? pressSlot(button) : press(QStringLiteral("1. 看"), button));
    }
};

} // namespace

class TestInstructionsCard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buttonsRunTheirActionAndGiveTheKeysBack_data()
    {
        QTest::addColumn<bool>("inSlot");
        QTest::addColumn<bool>("playing");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("ran");
        const QStringList duringPlay{QStringLiteral("重新开始"), QStringLiteral("继续训练")};
        for (bool inSlot : {false, true}) {
            const char* where = inSlot ? "slot" : "alert";
            QTest::addRow("%s: start", where) << inSlot << false << QStringList{QStringLiteral("开始训练")}
                                              << QStringLiteral("开始训练") << QStringLiteral("start");
            QTest::addRow("%s: restart", where)
                << inSlot << true << duringPlay << QStringLiteral("重新开始") << QStringLiteral("restart");
            QTest::addRow("%s: resume", where)
                << inSlot << true << duringPlay << QStringLiteral("继续训练") << QStringLiteral("resume");
        }
    }
    void buttonsRunTheirActionAndGiveTheKeysBack()
    {
        QFETCH(bool, inSlot);
        QFETCH(bool, playing);
        QFETCH(QStringList, buttons);
        QFETCH(QString, pressed);
        QFETCH(QString, ran);
        Shown shown;
        QVERIFY(shown.open(inSlot, playing));
        const QStringList read = inSlot ? shown.slotButtons() : shown.buttonsOf(QStringLiteral("1. 看"));
        QCOMPARE(read, buttons);

        QVERIFY(shown.pressInstructions(pressed));
        QTRY_VERIFY_WITH_TIMEOUT(!shown.instructions(), kittest::kHangGuardMs);
        QCOMPARE(shown.screen->ran, QStringList{ran});
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(shown.view),
                                  kittest::kHangGuardMs);
    }

    // Help while the result card is up: a round started from the instructions
    // takes the result card away first; resuming leaves it where it is.
    void aStartedRoundTakesTheResultCardAway_data()
    {
        QTest::addColumn<bool>("inSlot");
        QTest::addColumn<bool>("playing");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<bool>("resultStays");
        for (bool inSlot : {false, true}) {
            const char* where = inSlot ? "slot" : "alert";
            QTest::addRow("%s: start", where) << inSlot << false << QStringLiteral("开始训练") << false;
            QTest::addRow("%s: restart", where) << inSlot << true << QStringLiteral("重新开始") << false;
        }
        QTest::addRow("alert: resume") << false << true << QStringLiteral("继续训练") << true;
    }
    void aStartedRoundTakesTheResultCardAway()
    {
        QFETCH(bool, inSlot);
        QFETCH(bool, playing);
        QFETCH(QString, pressed);
        QFETCH(bool, resultStays);
        Shown shown;
        QVERIFY(shown.open(inSlot, playing));
        QVERIFY(shown.pressInstructions(playing ? QStringLiteral("继续训练") : QStringLiteral("开始训练")));
        QTRY_VERIFY_WITH_TIMEOUT(!shown.instructions(), kittest::kHangGuardMs);
        shown.screen->ran.clear();

        // The round ends with its result card, and a notice of the game is still open.
        shown.screen->showResult();
        QTRY_VERIFY_WITH_TIMEOUT(shown.slotCard() && shown.slotCard()->title() == QStringLiteral("训练结束"),
                                 kittest::kHangGuardMs);
        // (A dialog over the page would cover instructions kept in the slot: only the alert form meets it.)
        bool noticeClosed = false;
        if (!inSlot) {
            showAlert(shown.screen, QStringLiteral("提示"), new QLabel(QStringLiteral("注意")), QStringLiteral("确定"),
                      [&noticeClosed] { noticeClosed = true; });
            QVERIFY(shown.card(QStringLiteral("注意")));
        }

        shown.screen->help();
        QTRY_VERIFY_WITH_TIMEOUT(shown.instructions(), kittest::kHangGuardMs);
        QVERIFY(shown.pressInstructions(pressed));
        QTRY_VERIFY_WITH_TIMEOUT(!shown.instructions(), kittest::kHangGuardMs);
        if (resultStays) {
            QVERIFY(shown.slotCard() && shown.slotCard()->title() == QStringLiteral("训练结束"));
            QVERIFY(shown.card(QStringLiteral("注意")));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!shown.slotCard(), kittest::kHangGuardMs);
            QTRY_VERIFY_WITH_TIMEOUT(!shown.card(QStringLiteral("注意")), kittest::kHangGuardMs);
            // Closed from outside: the notice's own button never ran, nor the result card's.
            QVERIFY(!noticeClosed);
            QVERIFY(!shown.screen->ran.contains(QStringLiteral("again")));
        }
        QVERIFY(shown.screen->ran.size() == 1);
    }

    // The result card lies over the whole screen, the left bar too, whatever
    // the screen lays out again meanwhile: help is not reachable through it.
    void theResultCardCoversTheHelpButton()
    {
        Shown shown;
        QVERIFY(shown.open(false, false));
        QVERIFY(shown.pressInstructions(QStringLiteral("开始训练")));
        QTRY_VERIFY_WITH_TIMEOUT(!shown.instructions(), kittest::kHangGuardMs);
        shown.screen->showResult();
        QTRY_VERIFY_WITH_TIMEOUT(shown.slotCard(), kittest::kHangGuardMs);
        QCoreApplication::postEvent(shown.screen, new QEvent(QEvent::LayoutRequest));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();

        const QWidget* help = shown.screen->helpButton();
        const QPoint atHelp = help->mapTo(&shown.window, help->rect().center());
        QWidget* under = shown.window.childAt(atHelp);
        QVERIFY(under);
        QVERIFY(shown.slotCard() == under || shown.slotCard()->isAncestorOf(under));
        kittest::clickWindowAt(&shown.window, atHelp);
        QCoreApplication::processEvents();
        QVERIFY(!shown.instructions());
    }

    // An action that opens a dialog of its own keeps the keys with that
    // dialog; they come back to the game once it closes.
    void aDialogOfTheActionKeepsTheKeys()
    {
        Shown shown;
        auto* made = new Screen({.sound = &shown.sound});
        made->startAsks = true;
        QVERIFY(shown.show(made));
        QTRY_VERIFY_WITH_TIMEOUT(shown.instructions(), kittest::kHangGuardMs);
        QVERIFY(shown.pressInstructions(QStringLiteral("开始训练")));
        QTRY_VERIFY_WITH_TIMEOUT(shown.card(QStringLiteral("问")), kittest::kHangGuardMs);
        QVERIFY(!shown.instructions());
        QVERIFY(QApplication::focusWidget() != static_cast<QWidget*>(shown.view));
        QVERIFY(shown.screen->ran.isEmpty());
        QVERIFY(shown.press(QStringLiteral("问"), QStringLiteral("确认")));
        QTRY_COMPARE_WITH_TIMEOUT(shown.screen->ran, QStringList{QStringLiteral("start")}, kittest::kHangGuardMs);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(shown.view),
                                  kittest::kHangGuardMs);
    }

    void closedFromOutsideRunsNothing()
    {
        Shown shown;
        QVERIFY(shown.open(false, false));
        QVERIFY(shown.navigator->closeTopRoute());
        QTRY_VERIFY_WITH_TIMEOUT(!shown.instructions(), kittest::kHangGuardMs);
        QCoreApplication::processEvents();
        QVERIFY(shown.screen->ran.isEmpty());
    }
};

QTEST_MAIN(TestInstructionsCard)
#include "test_instructions_card.moc"
