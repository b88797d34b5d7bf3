#pragma once

#include <optional>

// The logical height of the window in pixels, published by the game page every
// time it lays itself out, before its game screen is built. The random-dot games
// scale their dot patterns by it. Absent until the first game page.
std::optional<double> screenHeight();
void setScreenHeight(double height);
