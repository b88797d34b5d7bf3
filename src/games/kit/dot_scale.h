#pragma once

#include <optional>

// How dense and how big the random dots are, from the window height: smaller
// windows get more and smaller dots, so a pattern looks alike at every size.
namespace random_dot {

constexpr double kReferenceHeight = 768.0;
// Below this no real window is laid out (the smallest window is 576 high): a
// provisional height before the first layout would give an enormous density.
constexpr double kSmallestUsableHeight = 100.0;

// The window height value when it is usable, else the height of the shown
// window, else 768; the fallback is logged once.
double effectiveScreenHeight();
// The same choice for a given value, so it can be checked without a window.
double usableHeight(std::optional<double> published, std::optional<double> shownWindow);

// Dots per square pixel.
double dotDensity(double screenHeight);
// The radius of every dot, never below 2.5 px.
double dotRadius(double screenHeight);

} // namespace random_dot
