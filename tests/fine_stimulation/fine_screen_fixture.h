#pragma once

// A fine-stimulation screen in the test kit's window. Frames come only when
// the test asks, each moving the engine's time by the step it is given.

#include "games/kit/game_screen_frame.h"
#include "support/screen_window.h"

#include <cmath>

namespace finetest {

using kittest::hasLabel;

struct ScreenWindow : kittest::GameScreenWindow<GameScreenFrame> {
    ScreenWindow() : GameScreenWindow({1280, 720}) {}

    // Shows the screen and waits until its first card is up.
    bool show(GameScreenFrame* shown)
    {
        return GameScreenWindow::show(shown) && QTest::qWaitFor([this] { return slotCard() != nullptr; });
    }
    // `seconds` of engine time in frames of `step`.
    void run(double seconds, double step = 0.05)
    {
        const int frames = int(std::lround(seconds / step));
        for (int i = 0; i < frames; ++i)
            frame(step);
    }
    // Presses the slot card's button that reads `text` and waits until that card has gone.
    bool pressSlot(const QString& text)
    {
        OverlayMessage* open = slotCard();
        if (!GameScreenWindow::pressSlot(text))
            return false;
        return QTest::qWaitFor([this] { return slotCard() == nullptr; }) || slotCard() != open;
    }
};

} // namespace finetest
