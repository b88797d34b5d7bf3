#pragma once

// A visual-skills screen in the test kit's window: frames come only when the
// test asks, each with the dt it gives.

#include "games/kit/game_screen_frame.h"
#include "support/screen_window.h"

namespace vstest {

using kittest::hasLabel;
using ScreenWindow = kittest::GameScreenWindow<GameScreenFrame>;
using kittest::renderGame;

} // namespace vstest
