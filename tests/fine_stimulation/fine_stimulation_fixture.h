#pragma once

// A fine-stimulation screen played in the test kit's window (kittest::Played:
// its seed, its clock and its game's timers, which move only when the test
// moves them). Frames come only when the test asks, each moving the engine's
// time by the step it is given; pointer input goes through the window as a
// person's does.

#include "support/hang_guard.h"
#include "support/screen_window.h"

#include <QPainter>
#include <cmath>

namespace finetest {

using kittest::hasLabel;

// A frame step whose frames add up to whole seconds exactly, for the games that
// count seconds on engine timers.
inline constexpr double kQuarterSecond = 0.25;

template <typename Screen>
struct Played : kittest::Played<Screen> {
    using Base = kittest::Played<Screen>;
    using Base::Base;
    using Base::screen;
    using Base::window;

    // Opens the screen as the kit does and waits until its first card, the
    // instructions, is up.
    bool open(kittest::PlayOptions options = {})
    {
        return Base::open(options) &&
               QTest::qWaitFor([this] { return window.slotCard() != nullptr; }, kittest::kHangGuardMs);
    }
    // Opens the screen and presses the instructions' `button`.
    bool start(const QString& button = QStringLiteral("开始训练"), kittest::PlayOptions options = {})
    {
        return open(options) && pressSlot(button);
    }

    pyrix::GameRenderBox& box() const { return *window.view->renderBox(); }
    // `seconds` of engine time in frames of `step`.
    void run(double seconds, double step = 0.05)
    {
        const int frames = int(std::lround(seconds / step));
        for (int i = 0; i < frames; ++i)
            window.frame(step);
    }
    // A press, moves in steps and a release at `to`, a frame after each, as the
    // frame loop would run between a hand's events.
    void drag(QPointF from, QPointF to, int steps = 6)
    {
        window.pressAt(from);
        window.frame();
        for (int i = 1; i <= steps; ++i) {
            window.moveTo(from + (to - from) * double(i) / steps);
            window.frame();
        }
        window.releaseAt(to);
        window.frame();
    }
    // Presses the slot card's button that reads `text` and waits until that card has gone.
    bool pressSlot(const QString& text)
    {
        OverlayMessage* open = window.slotCard();
        if (!window.pressSlot(text))
            return false;
        return QTest::qWaitFor([this, open] { return window.slotCard() != open; }, kittest::kHangGuardMs);
    }
    // The game view's picture as the screen paints it.
    QImage picture() const
    {
        QImage image(window.view->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        box().paint(painter);
        return image;
    }
};

} // namespace finetest
