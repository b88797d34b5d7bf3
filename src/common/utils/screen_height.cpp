/*
 * Keeps the height in a function-local static optional that stays empty until the first
 * setScreenHeight call.
 */
#include "common/utils/screen_height.h"

namespace {
std::optional<double>& storedScreenHeight()
{
    static std::optional<double> height;
    return height;
}
} // namespace

std::optional<double> screenHeight() { return storedScreenHeight(); }

void setScreenHeight(double height) { storedScreenHeight() = height; }
