// The overlay slot of a game screen and the result card, with real clicks into
// a window that holds a real game view.

#include "engine/components/mixins/tap_callbacks.h"
#include "engine/components/position_component.h"
#include "engine/events/tap_events.h"
#include "engine/game/game_loop.h"
#include "engine/game/game_render_box.h"
#include "engine/game/pyrix_game.h"
#include "engine/widget/game_widget.h"
#include "games/kit/base_game_state.h"
#include "games/kit/overlay_host.h"
#include "games/kit/overlay_message.h"
#include "support/hang_guard.h"
#include "support/window_click.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using kittest::clickCentreOf;
using kittest::clickWindowAt;

namespace {
// A 2000 × 2000 box at the canvas origin, larger than the 480 × 360 screen, so any click the
// overlay slot lets through lands on it and counts as one tap.
class TapTarget : public pyrix::PositionComponent, public pyrix::TapCallbacks {
public:
    TapTarget() : PositionComponent(Options{.position = pyrix::Vec2(0, 0), .size = pyrix::Vec2(2000, 2000)}) {}
    bool onTapUp(pyrix::TapUpEvent&) override
    {
        ++taps;
        return true;
    }
    int taps = 0;
};

class TapGame : public pyrix::PyrixGame {
public:
    // The target is kept as a shared pointer so the tests can read its tap count after clicking.
    TapGame() : target(std::make_shared<TapTarget>()) { add(target); }
    std::shared_ptr<TapTarget> target;
};

// A game screen as the games build them: the game view, the overlay on top.
class Screen : public BaseGameState {
public:
    Screen() : game(std::make_shared<TapGame>()), view(new pyrix::GameWidget(game, this))
    {
        // The view is named as the widget that gets the focus back once the overlay empties, which
        // the backdrop test checks after clearing the slot.
        setFocusAfterOverlay(view);
        overlayWidget();
        resize(480, 360);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        // The view is sized to the whole screen before the base class handles the resize; the
        // backdrop test expects the overlay widget to cover the same rectangle.
        view->setGeometry(rect());
        BaseGameState::resizeEvent(event);
    }

    bool start()
    {
        show();
        // Each wait has a time limit, so a window that never shows or a view that never makes its
        // render box ends in a false result instead of a hung test.
        if (!QTest::qWaitForWindowExposed(this) ||
            !QTest::qWaitFor([this] { return view->renderBox() != nullptr; }, kittest::kHangGuardMs))
            return false;
        tick();
        tick(); // the target mounts, then the tap dispatcher it brought
        return true;
    }
    // One tick of the view's real loop, used by start() to let the game mount.
    void tick() { view->renderBox()->gameLoop()->ticker()->tick(); }

    std::shared_ptr<TapGame> game;
    pyrix::GameWidget* view;
};

// Builds a card with the given title, optional message and actions; the caller holds it until it
// is set into a slot or deleted.
OverlayMessage* card(const QString& title, std::vector<OverlayMessageAction> actions,
                     std::optional<QString> message = std::nullopt)
{
    return new OverlayMessage({.title = title, .message = std::move(message), .actions = std::move(actions)});
}

// An OverlayMessage alone in a window of the given size, laid out.
struct ShownCard {
    // Shows the card as its own top-level window at the given size, so its layout can be measured
    // without a game behind it; the destructor deletes it.
    ShownCard(OverlayMessage* message, QSize size) : message(message)
    {
        message->resize(size);
        message->show();
        QVERIFY(QTest::qWaitForWindowExposed(message));
    }
    ~ShownCard() { delete message; }
    // The widget's rectangle in the card's coordinates, so paddings and gaps are measured from the
    // card's edge rather than the window's.
    QRect inCard(const QWidget* w) const { return QRect(w->mapTo(message->card(), QPoint(0, 0)), w->size()); }
    OverlayMessage* message;
};
} // namespace

class TestGameOverlay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clickThroughAnEmptySlotReachesTheGame()
    {
        Screen screen;
        QVERIFY(screen.start());
        // With nothing in the slot the overlay widget stays hidden, so a click at the screen's
        // centre, (240, 180) of 480 × 360, reaches the game.
        QVERIFY(screen.overlay().isEmpty());
        QVERIFY(!screen.overlayWidget()->isVisible());
        clickWindowAt(&screen, {240, 180});
        QCOMPARE(screen.game->target->taps, 1);
    }

    void cardBackdropTakesTheTapsUntilAnActionClearsIt()
    {
        Screen screen;
        QVERIFY(screen.start());
        QPointer<OverlayMessage> shown;
        bool aliveInItsOwnTap = false;
        // The button's handler clears the slot and then records whether the card still exists at
        // that moment.
        shown = card(QStringLiteral("结果"),
                     {{.onTap =
                           [&] {
                               screen.overlay().clear();
                               aliveInItsOwnTap = !shown.isNull();
                           },
                       .text = QStringLiteral("再来一次")}},
                     QStringLiteral("撞到障碍物了"));
        screen.overlay().setValue(shown);
        QVERIFY(screen.overlayWidget()->isVisible());
        QCOMPARE(screen.overlayWidget()->geometry(), screen.rect());

        clickWindowAt(&screen, {10, 10}); // on the backdrop, beside the card
        QCOMPARE(screen.game->target->taps, 0);

        clickCentreOf(shown->buttons().at(0));
        QVERIFY(aliveInItsOwnTap); // deleted later, not under its own button's handler
        QVERIFY(screen.overlay().isEmpty());
        QVERIFY(!screen.overlayWidget()->isVisible());
        // The card is deleted only once control returns to the event loop, so the test waits for
        // it up to the hang-guard time.
        QTRY_VERIFY_WITH_TIMEOUT(shown.isNull(), kittest::kHangGuardMs);
        QCOMPARE(QApplication::focusWidget(), screen.view);

        // With the slot empty again the same point that the backdrop stopped now reaches the game.
        clickWindowAt(&screen, {10, 10});
        QCOMPARE(screen.game->target->taps, 1);
    }

    void aButtonMayReplaceItsOwnCard()
    {
        Screen screen;
        QVERIFY(screen.start());
        // The first card's button puts the second card into the slot from inside its own handler;
        // afterwards the slot holds the second card and shows it, the first is deleted later, and
        // the second is left alive.
        QPointer<OverlayMessage> second = card(QStringLiteral("第二关"), {{.onTap = [] {}, .text = QStringLiteral("开始")}});
        QPointer<OverlayMessage> first = card(
            QStringLiteral("第一关"),
            {{.onTap = [&] { screen.overlay().setValue(second); }, .text = QStringLiteral("下一关")}});
        screen.overlay().setValue(first);
        clickCentreOf(first->buttons().at(0));
        QCOMPARE(screen.overlay().value(), second.data());
        QVERIFY(second->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), kittest::kHangGuardMs);
        QVERIFY(second);
    }

    void cardWithoutMessageHasTitleGapButtons()
    {
        ShownCard shown(card(QStringLiteral("提示"), {{.onTap = [] {}, .text = QStringLiteral("好")}}), {600, 400});
        QVERIFY(!shown.message->findChild<QLabel*>(QStringLiteral("message")));
        const QRect title = shown.inCard(shown.message->findChild<QLabel*>(QStringLiteral("title")));
        const QRect button = shown.inCard(shown.message->buttons().at(0));
        // A QRect's bottom() is its last row, so the gap starts at bottom() + 1. The card is 280
        // of content plus 20 on each side, 320 in all, centred in the 600 × 400 window.
        QCOMPARE(title.top(), OverlayMessage::kPadding + OverlayMessage::kBorder);
        QCOMPARE(button.top() - (title.bottom() + 1), OverlayMessage::kButtonsGap);
        QCOMPARE(shown.message->card()->width(), 280 + 2 * 20);
        QCOMPARE(shown.message->card()->geometry().center(), shown.message->rect().center());
    }

    void messageSitsSixteenBelowTheTitle()
    {
        ShownCard shown(card(QStringLiteral("结果"), {{.onTap = [] {}, .text = QStringLiteral("再来一次")}},
                             QStringLiteral("得分：10\n用时：20秒")),
                        {600, 400});
        const QRect title = shown.inCard(shown.message->findChild<QLabel*>(QStringLiteral("title")));
        auto* messageLabel = shown.message->findChild<QLabel*>(QStringLiteral("message"));
        const QRect message = shown.inCard(messageLabel);
        const QRect button = shown.inCard(shown.message->buttons().at(0));
        QCOMPARE(message.top() - (title.bottom() + 1), OverlayMessage::kMessageGap);
        QCOMPARE(button.top() - (message.bottom() + 1), OverlayMessage::kButtonsGap);
        // The message has two lines, so its label must be at least two font heights tall.
        QCOMPARE(messageLabel->font().pixelSize(), 16);
        QVERIFY(message.height() >= 2 * QFontMetrics(messageLabel->font()).height()); // both lines
    }

    void threeActionsShareTheRowAndLongLabelsWrap()
    {
        auto* ready = new QLabel(QStringLiteral("自制"));
        int emptyTaps = 0;
        // Three actions: one with a long label, one with both text and a ready-made label, one
        // with no text at all.
        ShownCard shown(card(QStringLiteral("选择"),
                             {{.onTap = [] {}, .text = QStringLiteral("一个很长很长很长很长的按钮文字")},
                              {.onTap = [] {}, .text = QStringLiteral("不显示"), .child = ready},
                              {.onTap = [&] { ++emptyTaps; }}}),
                        {600, 400});
        const auto& buttons = shown.message->buttons();
        QCOMPARE(int(buttons.size()), 3);
        // Integer division gives each of three buttons 93 px of the 280 less its margins on both
        // sides; one pixel of slack allows for that rounding.
        const int share = 280 / 3 - 2 * OverlayMessage::kButtonMargin;
        for (QWidget* button : buttons)
            QVERIFY2(std::abs(button->width() - share) <= 1, qPrintable(QString::number(button->width())));
        QCOMPARE(shown.inCard(buttons[0]).left(), 20 + OverlayMessage::kButtonMargin);
        // The long label wraps inside its button instead of widening it.
        auto* longLabel = buttons[0]->findChild<QLabel*>();
        // More than one and a half line heights means the long label has wrapped onto at least two
        // lines.
        QVERIFY(longLabel->height() > QFontMetrics(longLabel->font()).height() * 3 / 2);
        // A ready-made label wins over the text.
        QVERIFY(buttons[1]->isAncestorOf(ready));
        for (QLabel* label : buttons[1]->findChildren<QLabel*>())
            QVERIFY(label->text() != QStringLiteral("不显示"));
        // No label at all: an empty button that still runs its callback.
        QCOMPARE(buttons[2]->findChild<QLabel*>()->text(), QString());
        clickCentreOf(buttons[2]);
        QCOMPARE(emptyTaps, 1);
    }

    // Labels that the row can hold on one line each stay on one line: a label
    // longer than its equal share takes room from the shorter ones, and
    // labels that fit their shares keep equal shares.
    void labelsThatFitTheRowStayOnOneLine_data()
    {
        // The equal column says whether every button must keep the same share of the row.
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<bool>("equal");
        QTest::newRow("two short") << QStringList{QStringLiteral("重新开始"), QStringLiteral("继续训练")} << true;
        QTest::newRow("three short") << QStringList{QStringLiteral("下一关"), QStringLiteral("重来"), QStringLiteral("退出")}
                                     << true;
        QTest::newRow("one of three longer than its share")
            << QStringList{QStringLiteral("下一关"), QStringLiteral("再来一次"), QStringLiteral("退出")} << false;
        QTest::newRow("one longer than its share")
            << QStringList{QStringLiteral("提高难度 (3x3)"), QStringLiteral("继续本难度")} << false;
        QTest::newRow("a long one beside two short")
            << QStringList{QStringLiteral("好"), QStringLiteral("换一张更难的图"), QStringLiteral("退出")} << false;
    }
    void labelsThatFitTheRowStayOnOneLine()
    {
        QFETCH(QStringList, labels);
        QFETCH(bool, equal);
        std::vector<OverlayMessageAction> actions;
        for (const QString& label : labels)
            actions.push_back({.onTap = [] {}, .text = label});
        ShownCard shown(card(QStringLiteral("太棒了！"), std::move(actions)), {600, 400});
        const auto& buttons = shown.message->buttons();
        // For two labels the share is 140 less both margins, for three 93 less both margins.
        const int share = 280 / int(labels.size()) - 2 * OverlayMessage::kButtonMargin;
        int row = 0;
        for (QWidget* button : buttons) {
            auto* label = button->findChild<QLabel*>();
            // A one-character label in the same font gives the height of a single line; a wrapped
            // label would be taller.
            QLabel oneLine(QStringLiteral("一"));
            oneLine.setFont(label->font());
            QVERIFY2(label->height() == oneLine.sizeHint().height(), qPrintable(label->text()));
            // The label must be as wide as its text's advance, so it is neither wrapped nor cut
            // short.
            QVERIFY2(label->width() >= QFontMetrics(label->font()).horizontalAdvance(label->text()), qPrintable(label->text()));
            if (equal)
                QVERIFY2(std::abs(button->width() - share) <= 1, qPrintable(QString::number(button->width())));
            // Adds each button's width and both its margins; the check allows one pixel per label,
            // for the row that 280 / 3 leaves one pixel short (3 × 93 = 279).
            row += button->width() + 2 * OverlayMessage::kButtonMargin;
        }
        // The row is filled, whatever the shares.
        QVERIFY2(std::abs(row - 280) <= int(labels.size()), qPrintable(QString::number(row)));
    }

    void cardTallerThanTheScreenScrolls()
    {
        QStringList lines;
        // Forty lines in a 300-px-high window make the content taller than the card can be, so the
        // card must stay inside the window and scroll instead.
        for (int i = 1; i <= 40; ++i)
            lines << QStringLiteral("第%1行").arg(i);
        ShownCard shown(card(QStringLiteral("说明"), {{.onTap = [] {}, .text = QStringLiteral("知道了")}},
                             lines.join(QLatin1Char('\n'))),
                        {500, 300});
        const QRect cardBox = shown.message->card()->geometry();
        QVERIFY(shown.message->rect().contains(cardBox));
        QScrollBar* bar = shown.message->scrollArea()->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        // The buttons are at the end of the scrolled column.
        bar->setValue(bar->maximum());
        // After scrolling to the end, the button must lie inside the card's height, so it can be
        // reached.
        const QRect button = shown.inCard(shown.message->buttons().at(0));
        QVERIFY2(button.bottom() < cardBox.height(), qPrintable(QString::number(button.bottom())));
    }
};

QTEST_MAIN(TestGameOverlay)
#include "test_game_overlay.moc"
