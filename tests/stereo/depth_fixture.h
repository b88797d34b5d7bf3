#pragma once

// A depth game's screen in the test kit's window. Frames come only when the
// test asks, and time moves only through the test's update(dt).

#include "support/screen_window.h"

#include <cmath>

namespace depthtest {

using kittest::RecordingSound;
using kittest::hasLabel;
using kittest::renderGame;

constexpr QRgb kMagenta = 0xFFFF00FF;

inline bool redCopy(QRgb pixel) { return qGreen(pixel) == 0 && qBlue(pixel) == 0; }
inline bool blueCopy(QRgb pixel) { return qRed(pixel) == 0 && qGreen(pixel) == 0; }

// The mean x of the pixels of one copy (red or black, blue or black) in `area`.
inline double copyCentre(const QImage& frame, QRect area, bool (*copy)(QRgb))
{
    double sum = 0;
    int count = 0;
    area &= frame.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (copy(frame.pixel(x, y))) {
                sum += x;
                ++count;
            }
    return count ? sum / count : std::nan("");
}

// How far the second colour's copy lies right of the first colour's in
// `area`: the disparity d of a pair drawn first at −d/2 and second at +d/2.
inline double measuredDisparity(const QImage& frame, QRect area, bool firstIsRed)
{
    const double red = copyCentre(frame, area, redCopy);
    const double blue = copyCentre(frame, area, blueCopy);
    return firstIsRed ? blue - red : red - blue;
}

template <typename S>
struct ScreenWindow : kittest::GameScreenWindow<S> {
    using kittest::GameScreenWindow<S>::GameScreenWindow;

    // Builds the screen with the recording sound and shows it.
    bool show() { return kittest::GameScreenWindow<S>::show(new S(nullptr, &this->sound)); }
    // Time passing in frames of `dt` seconds.
    void run(double seconds, double dt = 1.0 / 60)
    {
        for (double t = 0; t < seconds - 1e-9; t += dt)
            this->screen->game().update(dt);
    }
};

} // namespace depthtest
