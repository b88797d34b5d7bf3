/*
 * Implements the player: askingLayer finds what waits for an answer, answer and answerAll press
 * through it, and driveFrame, scriptedInput and randomInput keep the game going between answers.
 * Buttons are found by widget type, and every press goes through window-level input helpers, so
 * events take the path real input does. The screen is held in a QPointer, so each method checks it
 * before use. The input methods do nothing while a layer asks.
 */
#include "support/screen_player.h"

#include "common/widget/bl_view.h"
#include "common/widget/common_widget.h"
#include "common/widget/navigator.h"
#include "engine/game/game_render_box.h"
#include "engine/widget/game_widget.h"
#include "games/kit/alert_card.h"
#include "games/kit/base_game_state.h"
#include "games/kit/overlay_message.h"
#include "games/kit/setting_dialog/sv_setting_view.h"
#include "support/hang_guard.h"
#include "support/window_click.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QTest>
#include <QWindow>
#include <algorithm>

namespace pagestest {
namespace {

// Buttons that leave or refuse: a player answering a question presses them last.
bool isLeaving(const QString& text)
{
    static const QStringList leaving{QStringLiteral("取消"), QStringLiteral("退出"), QStringLiteral("返回"),
                                     QStringLiteral("关闭"), QStringLiteral("退出训练")};
    return leaving.contains(text.trimmed());
}

// Tries the text sources in a fixed order: a text view, a button's text (its tooltip when the text
// is empty), a label, then the first label or stroke text inside; empty when none applies.
QString textOf(const QWidget* button)
{
    if (auto* view = qobject_cast<const BLTextView*>(button))
        return view->text();
    if (auto* plain = qobject_cast<const QAbstractButton*>(button))
        return plain->text().isEmpty() ? plain->toolTip() : plain->text();
    if (auto* label = qobject_cast<const QLabel*>(button))
        return label->text();
    if (auto* label = button->findChild<QLabel*>())
        return label->text();
    if (auto* stroke = button->findChild<StrokeText*>())
        return stroke->text();
    return {};
}

// Zero width counts as hidden, since a widget can be visible before layout gives it a size.
bool shown(const QWidget* widget) { return widget && widget->isVisible() && widget->width() > 0; }

// What the player can press on the layer, left to right and top to bottom.
QList<QWidget*> buttonsOf(QWidget* layer)
{
    QList<QWidget*> buttons;
    auto take = [&buttons](const auto& views) {
        for (QWidget* view : views)
            if (shown(view))
                buttons << view;
    };
    // A card's or message's own action list wins, in its own order and unsorted; the child search
    // and position sort below run only when it has no shown button.
    if (auto* card = qobject_cast<AlertCard*>(layer) ? qobject_cast<AlertCard*>(layer) : layer->findChild<AlertCard*>())
        take(card->actionButtons());
    else if (auto* message =
                 qobject_cast<OverlayMessage*>(layer) ? qobject_cast<OverlayMessage*>(layer) : layer->findChild<OverlayMessage*>())
        take(message->buttons());
    if (!buttons.isEmpty())
        return buttons;
    for (BLTextView* view : layer->findChildren<BLTextView*>())
        if (view->isTappable() && shown(view))
            buttons << view;
    for (QAbstractButton* button : layer->findChildren<QAbstractButton*>())
        if (shown(button))
            buttons << button;
    // Rows compare first, so a button at (200,30) comes before one at (10,40); widgets at the same
    // point keep their gathered order.
    std::stable_sort(buttons.begin(), buttons.end(), [layer](QWidget* a, QWidget* b) {
        const QPoint pa = a->mapTo(layer, QPoint()), pb = b->mapTo(layer, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return buttons;
}

// One answer in every group of choices that has none yet (the binocular settings:
// which eye sees red, the blinking, the fusion mode). A row's name is "Group.value".
void chooseInOpenGroups(QWidget* layer)
{
    // The map keeps no insertion order, so `order` records each group when first met.
    QMap<QString, QList<RadioRow*>> groups;
    QStringList order;
    for (RadioRow* row : layer->findChildren<RadioRow*>()) {
        if (!shown(row))
            continue;
        const QString group = row->objectName().section(QLatin1Char('.'), 0, 0);
        if (!groups.contains(group))
            order << group;
        groups[group] << row;
    }
    for (const QString& group : order) {
        const QList<RadioRow*>& rows = groups[group];
        // Only a group with no selected row gets a click, on its first row; answers already given
        // stay.
        if (std::none_of(rows.begin(), rows.end(), [](RadioRow* row) { return row->isSelected(); }))
            kittest::clickCentreOf(rows.first());
    }
}

void pressKey(QWidget* window, Qt::Key key)
{
    QTest::keyPress(window->windowHandle(), key);
    QTest::keyRelease(window->windowHandle(), key);
}

} // namespace

ScreenPlayer::ScreenPlayer(Navigator& navigator, QWidget* screen) : navigator_(navigator), screen_(screen) {}

QWidget* ScreenPlayer::askingLayer() const
{
    if (navigator_.topKind() == Navigator::RouteKind::dialog)
        return navigator_.top();
    if (!screen_)
        return nullptr;
    // The screen itself goes first when it is a game, then nested games; the first with a shown
    // overlay card wins.
    QList<BaseGameState*> screens = screen_->findChildren<BaseGameState*>();
    if (auto* self = qobject_cast<BaseGameState*>(screen_.data()))
        screens.prepend(self);
    for (BaseGameState* game : screens)
        if (QWidget* card = game->overlay().value(); shown(card))
            return card;
    return nullptr;
}

QStringList ScreenPlayer::buttonTexts(QWidget* layer)
{
    QStringList texts;
    for (QWidget* button : buttonsOf(layer))
        texts << textOf(button);
    return texts;
}

bool ScreenPlayer::answer(QWidget* layer)
{
    const QPointer<QWidget> guard(layer);
    chooseInOpenGroups(layer);
    // Choosing in a group can close and delete the layer; it then counts as answered and nothing
    // more is pressed.
    if (!guard)
        return true;
    const QList<QWidget*> buttons = buttonsOf(layer);
    if (buttons.isEmpty()) {
        pressKey(layer->window(), Qt::Key_Escape);
        return false;
    }
    // The last button is the fallback when every button leaves; otherwise the search runs from the
    // end, so of [leave, confirm, leave] the middle one is pressed.
    QWidget* choice = buttons.last();
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        if (!isLeaving(textOf(*it))) {
            choice = *it;
            break;
        }
    }
    kittest::clickCentreOf(choice);
    return true;
}

int ScreenPlayer::answerAll(int most)
{
    int answered = 0;
    while (answered < most) {
        QCoreApplication::processEvents();
        QWidget* layer = askingLayer();
        if (!layer)
            break;
        const QPointer<QWidget> guard(layer);
        answer(layer);
        ++answered;
        // A card goes when its handler has run; the next layer may open a frame later.
        if (!QTest::qWaitFor([&] { return !guard || !guard->isVisible() || askingLayer() != layer; },
                             kittest::kHangGuardMs))
            break; // it stays: nothing a player presses takes it away
    }
    // Counts a layer whose wait ran out too, since the count rises before the wait.
    return answered;
}

QList<pyrix::GameWidget*> ScreenPlayer::runningViews() const
{
    QList<pyrix::GameWidget*> views;
    if (!screen_)
        return views;
    for (pyrix::GameWidget* view : screen_->findChildren<pyrix::GameWidget*>())
        if (view->renderBox() && view->renderBox()->isAttached() && view->isVisible())
            views << view;
    return views;
}

bool ScreenPlayer::driveFrame(double dt)
{
    const QList<pyrix::GameWidget*> views = runningViews();
    // Each view is held in a QPointer, so one deleted by an earlier view's frame is skipped.
    for (const QPointer<pyrix::GameWidget> view : views)
        if (view && view->renderBox())
            view->renderBox()->gameLoopCallback(dt);
    QCoreApplication::processEvents();
    // Tells whether views were running at the start, even if some went during the frame.
    return !views.isEmpty();
}

void ScreenPlayer::scriptedInput(int n)
{
    if (!screen_ || askingLayer())
        return;
    static constexpr Qt::Key kArrows[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
    // Frames 5, 15, 25 give Left, Up, Right ((n/10)%4 is 0, 1, 2); Space comes at 30, 90, 150; a
    // tap at 20, 65, 110.
    if (n % 10 == 5)
        pressKey(screen_->window(), kArrows[(n / 10) % 4]);
    if (n % 60 == 30)
        pressKey(screen_->window(), Qt::Key_Space);
    if (n % 45 == 20) {
        const QList<pyrix::GameWidget*> views = runningViews();
        QWidget* target = views.isEmpty() ? screen_.data() : views.first();
        kittest::clickCentreOf(target);
    }
}

void ScreenPlayer::randomInput(QRandomGenerator& random)
{
    if (!screen_ || askingLayer())
        return;
    const QList<pyrix::GameWidget*> views = runningViews();
    QWidget* target = views.isEmpty() ? screen_.data() : views.first();
    QWidget* window = target->window();
    QWindow* handle = window->windowHandle();
    // A point of the screen itself: the page's close button above it is no part of the game.
    const auto somewhere = [&] {
        QPoint at;
        // Up to eight random points inside the target until one lands on the screen or a
        // descendant; after eight misses the last point is used anyway.
        for (int tries = 0; tries < 8; ++tries) {
            at = target->mapTo(window, QPoint(random.bounded(std::max(1, target->width())),
                                              random.bounded(std::max(1, target->height()))));
            const QWidget* under = window->childAt(at);
            if (under && (under == screen_ || screen_->isAncestorOf(under)))
                break;
        }
        return at;
    };
    // Of twelve outcomes two tap, one drags, one presses a key and eight do nothing.
    switch (random.bounded(12)) {
    case 0:
    case 1:
        kittest::clickWindowAt(window, somewhere());
        break;
    case 2: {
        QPoint at = somewhere();
        QTest::mousePress(handle, Qt::LeftButton, {}, at);
        // Two to six moves of up to 60 pixels each way per axis, so a drag can leave the target.
        for (int step = random.bounded(2, 7); step > 0; --step) {
            at += QPoint(random.bounded(-60, 61), random.bounded(-60, 61));
            QTest::mouseMove(handle, at);
        }
        QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
        break;
    }
    case 3: {
        static constexpr Qt::Key kKeys[] = {Qt::Key_Left, Qt::Key_Up,    Qt::Key_Right, Qt::Key_Down,
                                            Qt::Key_Space, Qt::Key_Return, Qt::Key_A,    Qt::Key_W};
        pressKey(window, kKeys[random.bounded(int(std::size(kKeys)))]);
        break;
    }
    default:
        break;
    }
}

} // namespace pagestest
