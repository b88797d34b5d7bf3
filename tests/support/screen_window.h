#pragma once

// A game screen in the program's window in small: a navigator with a page
// under the screen and the loading layer over it, the way the game page hosts
// one, with the dialogs it opens found as a person sees them and a sound
// service that records what it is asked to play. Once the game is in, its
// frame loop is stopped: frames come only when the test asks, each with the
// dt it gives.

#include "common/widget/loading_overlay.h"
#include "common/widget/navigator.h"
#include "engine/game/game_render_box.h"
#include "engine/game/pyrix_game.h"
#include "engine/widget/game_widget.h"
#include "games/kit/alert_card.h"
#include "games/kit/game_timers.h"
#include "games/kit/overlay_message.h"
#include "games/kit/screen_services.h"
#include "games/kit/setting_dialog/sv_setting_view.h"
#include "support/hang_guard.h"
#include "support/recording_sound.h"
#include "support/window_click.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QWindow>
#include <QPointer>
#include <concepts>
#include <functional>
#include <optional>
#include <memory>
#include <utility>
#include <vector>

namespace kittest {

inline bool hasLabel(const QWidget* root, const QString& text)
{
    for (const QLabel* label : root->findChildren<QLabel*>())
        if (label->text() == text)
            return true;
    return false;
}

// What the buttons read, in their order.
inline QStringList textsOn(const std::vector<QWidget*>& buttons)
{
    QStringList texts;
    for (const QWidget* button : buttons)
        for (const QLabel* label : button->findChildren<QLabel*>())
            texts << label->text();
    return texts;
}

// Clicks the first of the buttons that reads `text`.
inline bool clickReading(const std::vector<QWidget*>& buttons, const QString& text)
{
    for (QWidget* button : buttons)
        if (hasLabel(button, text)) {
            clickCentreOf(button);
            return true;
        }
    return false;
}

// The game drawn into a picture of its canvas size the way the game view
// draws it, its background and then the game, without the view.
inline QImage renderGame(pyrix::PyrixGame& game)
{
    QImage frame(int(game.size().x()), int(game.size().y()), QImage::Format_ARGB32_Premultiplied);
    frame.fill(game.backgroundColor());
    QPainter painter(&frame);
    game.render(painter);
    painter.end();
    return frame.convertToFormat(QImage::Format_ARGB32);
}

namespace detail {
class ResizeFilter : public QObject {
public:
    ResizeFilter(std::function<void()> resized, QObject* parent) : QObject(parent), resized_(std::move(resized)) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            resized_();
        return false;
    }

private:
    std::function<void()> resized_;
};
} // namespace detail

// Whether a card (an alert card, or a slot's overlay message) is laid out on
// screen with its buttons, as a person sees it before pressing one.
inline bool cardButtonsLaidOut(QWidget* shown)
{
    const auto* message = qobject_cast<OverlayMessage*>(shown);
    const auto* alert = qobject_cast<AlertCard*>(shown);
    const std::vector<QWidget*>* buttons = message ? &message->buttons() : alert ? &alert->actionButtons() : nullptr;
    return buttons && !buttons->empty() && buttons->front()->isVisible() && buttons->front()->width() > 0;
}

struct ScreenRoot {
    explicit ScreenRoot(QSize size = {900, 600})
    {
        window.resize(size);
        navigator = new Navigator(&window);
        navigator->setGeometry(window.rect());
        overlay = new LoadingOverlay(&window);
        overlay->setGeometry(window.rect());
        overlay->raise();
        LoadingOverlay::setRoot(overlay);
        page = new QWidget;
        navigator->push(page);
    }
    ~ScreenRoot() { LoadingOverlay::setRoot(nullptr); }
    ScreenRoot(const ScreenRoot&) = delete;
    ScreenRoot& operator=(const ScreenRoot&) = delete;

    bool show(QWidget* screen)
    {
        navigator->push(screen);
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
    // The layers keep the window's size when a person resizes it (a demo's window).
    void followWindowSize()
    {
        window.installEventFilter(new detail::ResizeFilter(
            [this] {
                navigator->setGeometry(window.rect());
                overlay->setGeometry(window.rect());
            },
            &window));
    }
    // The window resized, the way the program's window is.
    void resize(QSize size)
    {
        window.resize(size);
        navigator->setGeometry(window.rect());
        overlay->setGeometry(window.rect());
        QTest::qWait(0);
        QCoreApplication::processEvents();
    }

    // The open alert card holding `text`, or null.
    AlertCard* card(const QString& text) const
    {
        for (AlertCard* card : window.findChildren<AlertCard*>())
            if (card->isVisible() && navigator->holds(card) && hasLabel(card, text))
                return card;
        return nullptr;
    }
    // What the buttons of the open card holding `text` read.
    QStringList buttonsOf(const QString& text) const
    {
        const AlertCard* open = card(text);
        return open ? textsOn(open->actionButtons()) : QStringList{};
    }
    // Presses the button of the open card holding `text` that reads `button`.
    bool press(const QString& text, const QString& button)
    {
        AlertCard* open = card(text);
        return open && clickReading(open->actionButtons(), button);
    }
    AlertCard* settings() const
    {
        AlertCard* card = window.findChild<AlertCard*>(QStringLiteral("SVSettingDialog"));
        return card && card->isVisible() && navigator->holds(card) ? card : nullptr;
    }
    // Picks the glasses (by their enum name, "redBlue" or "blueRed") and confirms.
    bool answerGlasses(const char* glasses)
    {
        AlertCard* dialog = settings();
        if (!dialog)
            return false;
        clickCentreOf(dialog->findChild<RadioRow*>(QStringLiteral("GlassesType.") + glasses));
        clickCentreOf(dialog->actionButtons().at(0));
        return !settings();
    }
    // Through the window, to whatever has the focus.
    void key(int key)
    {
        QTest::keyPress(window.windowHandle(), Qt::Key(key));
        QTest::keyRelease(window.windowHandle(), Qt::Key(key));
    }

    QWidget window;
    Navigator* navigator;
    LoadingOverlay* overlay;
    // The page under the screen.
    QWidget* page;
};

// `S` is what the test keeps of the screen; any screen with a gameView() can
// be shown, and the slot card needs one with an overlay() slot.
template <typename S>
struct GameScreenWindow : ScreenRoot {
    explicit GameScreenWindow(QSize size = {1280, 720}) : ScreenRoot(size) {}

    // Pushes the screen and waits until its game has loaded and taken its first frames.
    template <typename Shown>
    bool show(Shown* shown)
    {
        screen = shown;
        view = shown->gameView();
        if (!ScreenRoot::show(shown))
            return false;
        if (!QTest::qWaitFor([this] { return view->renderBox() != nullptr; }, kittest::kHangGuardMs))
            return false;
        view->renderBox()->stopLoop();
        // The game mounts, then the input dispatchers it brought.
        frame();
        frame();
        return true;
    }
    // One frame of the game view: update by `dt`, then the tree's changes land.
    void frame(double dt = 0) { view->renderBox()->gameLoopCallback(dt); }
    void frames(int count, double dt = 1.0 / 60)
    {
        for (int i = 0; i < count; ++i)
            frame(dt);
    }
    void resize(QSize size)
    {
        ScreenRoot::resize(size);
        frame();
    }

    QPoint inWindow(QPointF canvas) const { return view->mapTo(&window, canvas.toPoint()); }
    // Real pointer input at points of the game's canvas; no frame passes.
    void clickCanvas(QPointF canvas) { clickWindowAt(&window, inWindow(canvas)); }
    void pressAt(QPointF canvas) { QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, inWindow(canvas)); }
    void moveTo(QPointF canvas) { QTest::mouseMove(window.windowHandle(), inWindow(canvas)); }
    void releaseAt(QPointF canvas)
    {
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, inWindow(canvas));
    }
    // A press, a walk in steps and a release, as a hand drags.
    void drag(QPointF from, QPointF to, int steps = 4)
    {
        pressAt(from);
        for (int i = 1; i <= steps; ++i)
            moveTo(from + (to - from) * double(i) / steps);
        releaseAt(to);
    }
    // The game as the view paints it now.
    QImage grab() const { return view->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

    // The card shown in the screen's overlay slot, or null.
    OverlayMessage* slotCard() const
    {
        auto* shown = qobject_cast<OverlayMessage*>(screen->overlay().value());
        return shown && shown->isVisible() ? shown : nullptr;
    }
    QStringList slotButtons() const
    {
        const OverlayMessage* shown = slotCard();
        return shown ? textsOn(shown->buttons()) : QStringList{};
    }
    bool pressSlot(const QString& button)
    {
        OverlayMessage* shown = slotCard();
        return shown && clickReading(shown->buttons(), button);
    }

    // What screens are built with here: the recording sound, and a clock that
    // moves only when the test moves it (advanceClock), so no screen reads the
    // machine's time. A seed when the test sets one.
    ScreenServices services(std::optional<quint32> seed = std::nullopt)
    {
        return {.sound = &sound, .clock = [now = clockUs] { return *now; }, .seed = seed};
    }
    void advanceClock(qint64 ms) { *clockUs += ms * 1000; }

    RecordingSound sound;
    S* screen = nullptr;
    pyrix::GameWidget* view = nullptr;
    // Shared, so a screen that reads the clock while the window goes still finds it.
    std::shared_ptr<qint64> clockUs = std::make_shared<qint64>(1'000'000'000);
};

// How a played screen is opened: the seed of its game's random numbers (a fresh
// one when unset), and the clock of its game's own delays (GameTimers), where
// the game keeps them: the manual clock that advance() moves, or the event
// loop's, for the tests that close a page with work still pending.
enum class GameTimersClock { manual, eventLoop };
struct PlayOptions {
    std::optional<quint32> seed;
    GameTimersClock timers = GameTimersClock::manual;
};

// Whether the game of `Screen` keeps the kit's timers.
template <typename Screen>
concept HasGameTimers = requires(Screen& screen) {
    { screen.game().timers() } -> std::same_as<GameTimers&>;
};

// A screen of type `Screen` played in the window: built with the window's
// services (the recording sound, the window's clock, the options' seed) and
// the screen's own arguments, its game's timers on the manual clock, then shown.
// Families add their own helpers in a struct of their own that derives from it.
//
//   kittest::Played<SkiGameWidget> played;
//   QVERIFY(played.open());            // or open({.seed = 7}, the screen's arguments...)
//   played.window.frames(10);
//   played.advance(500);               // the clock and the game's delays together
template <typename Screen>
struct Played {
    explicit Played(QSize size = {1280, 720}) : window(size) {}

    // The screen made but not yet shown; null when its game had scheduled work
    // before its timers could be put on the manual clock.
    template <typename... Args>
    Screen* build(PlayOptions options, Args&&... args)
    {
        screen = new Screen(window.services(options.seed), std::forward<Args>(args)...);
        if constexpr (HasGameTimers<Screen>) {
            if (options.timers == GameTimersClock::manual) {
                // Work scheduled before the switch would stay on the real clock.
                if (screen->game().timers().pending() != 0)
                    return nullptr;
                screen->game().timers().useManualClock();
            }
        }
        return screen.data();
    }
    // Shows the screen build() made, until its game has taken its first frames.
    bool show() { return screen && window.show(screen.data()); }

    template <typename... Args>
    bool open(PlayOptions options, Args&&... args)
    {
        return build(options, std::forward<Args>(args)...) && show();
    }
    template <typename... Args>
    bool open(Args&&... args)
    {
        return open(PlayOptions{}, std::forward<Args>(args)...);
    }

    auto& game() const { return screen->game(); }

    // Time passes for the screen's clock and the game's delays together, a
    // millisecond at a time, so that whatever falls due reads the clock at its
    // own moment. No time at all runs what the last event left due now.
    void advance(int ms)
    {
        if constexpr (HasGameTimers<Screen>)
            if (ms == 0)
                game().timers().advance(0);
        for (int i = 0; i < ms; ++i) {
            window.advanceClock(1);
            if constexpr (HasGameTimers<Screen>)
                game().timers().advance(1);
        }
    }

    GameScreenWindow<Screen> window;
    QPointer<Screen> screen;
};

} // namespace kittest
