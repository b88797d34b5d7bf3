#pragma once

// A visual-skills screen in the test kit's window, at a size where the
// layouts of the tables fall on whole pixels (1200 × 750), so real clicks can
// hit their edges exactly.

#include "games/kit/game_screen_frame.h"
#include "support/screen_window.h"

namespace vstest {

using kittest::hasLabel;

struct PlayedWindow : kittest::GameScreenWindow<GameScreenFrame> {
    explicit PlayedWindow(QSize size = {1200, 750}) : GameScreenWindow(size) {}
};

} // namespace vstest
