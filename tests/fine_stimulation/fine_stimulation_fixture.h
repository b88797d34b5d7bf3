#pragma once

// A fine-stimulation screen in the test kit's window. Frames come only when
// the test asks, each moving the engine's time by the step it is given; the
// screen's clock and the timers of a game that keeps the kit's GameTimers move
// only when the test moves them. Pointer input goes through the window as a
// person's does.

#include "games/kit/game_timers.h"
#include "support/hang_guard.h"
#include "support/screen_window.h"

#include <QPainter>
#include <cmath>
#include <concepts>
#include <optional>
#include <utility>

namespace finetest {

using kittest::hasLabel;

// A frame step whose frames add up to whole seconds exactly, for the games that
// count seconds on engine timers.
inline constexpr double kQuarterSecond = 0.25;

template <typename Screen>
struct ScreenWindow : kittest::GameScreenWindow<Screen> {
    using Base = kittest::GameScreenWindow<Screen>;
    using Base::Base;
    using Base::frame;

    // Shows the screen and waits until its first card, the instructions, is up.
    bool show(Screen* shown)
    {
        return Base::show(shown) &&
               QTest::qWaitFor([this] { return this->slotCard() != nullptr; }, kittest::kHangGuardMs);
    }
    pyrix::GameRenderBox& box() const { return *this->view->renderBox(); }
    // `seconds` of engine time in frames of `step`.
    void run(double seconds, double step = 0.05)
    {
        const int frames = int(std::lround(seconds / step));
        for (int i = 0; i < frames; ++i)
            frame(step);
    }
    // A press, moves in steps and a release at `to`, a frame after each, as the
    // frame loop would run between a hand's events.
    void drag(QPointF from, QPointF to, int steps = 6)
    {
        this->pressAt(from);
        frame();
        for (int i = 1; i <= steps; ++i) {
            this->moveTo(from + (to - from) * double(i) / steps);
            frame();
        }
        this->releaseAt(to);
        frame();
    }
    // Presses the slot card's button that reads `text` and waits until that card has gone.
    bool pressSlot(const QString& text)
    {
        OverlayMessage* open = this->slotCard();
        if (!Base::pressSlot(text))
            return false;
        return QTest::qWaitFor([this, open] { return this->slotCard() != open; }, kittest::kHangGuardMs);
    }
    // The game view's picture as the screen paints it.
    QImage picture() const
    {
        QImage image(this->view->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        box().paint(painter);
        return image;
    }
};

// The game of the screen keeps the kit's timers.
template <typename Screen>
concept OnGameTimers = requires(Screen& screen) {
    { screen.game().timers() } -> std::same_as<GameTimers&>;
};

// A screen of the family played in the family's window: built with the
// window's services (and `seed`, when set) and the screen's own arguments,
// then shown with its instructions up. The timers of its game, if it keeps the
// kit's, are on the manual clock from the start.
template <typename Screen>
struct Played {
    explicit Played(QSize size = {1280, 720}) : window(size) {}

    template <typename... Args>
    bool open(Args&&... args)
    {
        screen = new Screen(window.services(seed), std::forward<Args>(args)...);
        if constexpr (OnGameTimers<Screen>)
            screen->game().timers().useManualClock();
        return window.show(screen.data());
    }
    // Opens the screen and presses the instructions' `button`.
    bool start(const QString& button = QStringLiteral("开始训练")) { return open() && window.pressSlot(button); }
    auto& game() const { return screen->game(); }
    // Moves the screen's clock on by `ms`, with the game's timers in step: a
    // millisecond at a time, so that whatever falls due reads the clock at its
    // own moment.
    void advanceClock(int ms)
    {
        for (int i = 0; i < ms; ++i) {
            window.advanceClock(1);
            if constexpr (OnGameTimers<Screen>)
                game().timers().advance(1);
        }
    }

    std::optional<quint32> seed;
    ScreenWindow<Screen> window;
    QPointer<Screen> screen;
};

} // namespace finetest
