#pragma once

// The stereopsis games and screens under test. A game alone is hosted the way
// the fusion tests host theirs (a real game view in a real window, a clock
// the test moves, recorded sounds), with what it tells its screen written
// into the log: "right", "wrong" and the status texts. A screen is played in
// the test kit's window with the window's services: frames come only when the
// test asks, and the game's time moves only through the test's steps.

#include "fusion/fusion_fixture.h"
#include "games/kit/game_callbacks.h"
#include "games/kit/setting_dialog/sv_setting_dialog.h"
#include "support/screen_window.h"

#include <QPoint>
#include <array>
#include <cmath>

namespace stereotest {

using fusiontest::Hosted;
using kittest::hasLabel;
using kittest::RecordingSound;
using kittest::renderGame;

inline GameCallbacks loggingCallbacks(QStringList* log)
{
    return {.onResult = [log](bool right) { log->append(right ? QStringLiteral("right") : QStringLiteral("wrong")); },
            .onStateChanged = [log](const QString& text) { log->append(text); }};
}

// A game built with the recording sound and the logging callbacks, as Hosted builds its games.
template <typename G>
struct Logged : G {
    Logged(GameSoundInterface* sound, QStringList* log) : G(ScreenServices{.sound = sound}, loggingCallbacks(log)) {}
};

// A screen played in the kit's window, built with the window's services.
template <typename S>
struct Played : kittest::Played<S> {
    using kittest::Played<S>::Played;

    // Time passing in the game in steps of `dt` seconds, without frames.
    void run(double seconds, double dt = 1.0 / 60)
    {
        for (double t = 0; t < seconds - 1e-9; t += dt)
            this->screen->game().update(dt);
    }
};

constexpr QSize kCanvas{1280, 720};
constexpr QRgb kMagenta = 0xFFFF00FF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kBlack = 0xFF000000;

// Through a red dot only red light is left, dimmed to black where a blue one covers it.
inline bool redOrBlack(QRgb pixel) { return qGreen(pixel) == 0 && qBlue(pixel) == 0; }
inline bool blueOrBlack(QRgb pixel) { return qRed(pixel) == 0 && qGreen(pixel) == 0; }

// The rows of a test over the glasses of the shared record: none chosen yet,
// then each kind; "glasses" holds the kind's value, or -1.
inline void glassesRows()
{
    QTest::addColumn<int>("glasses");
    QTest::newRow("no glasses chosen") << -1;
    QTest::newRow("左红右蓝") << int(GlassesType::redBlue);
    QTest::newRow("左蓝右红") << int(GlassesType::blueRed);
}
// The shared record holds those glasses and the near mode.
inline void chooseGlasses(int glasses)
{
    if (glasses < 0)
        SVSettingDialog::bean()->glasses.reset();
    else
        SVSettingDialog::bean()->glasses = GlassesType(GlassesType::Value(glasses));
    SVSettingDialog::bean()->mode = Mode::close;
}

// A board laid out by hand: rows from the top split by "/", one digit per
// cell, the index of its depth.
template <typename Depth, int N>
std::array<std::array<Depth, N>, N> boardRows(const QString& rows)
{
    std::array<std::array<Depth, N>, N> out{};
    const QStringList lines = rows.split('/');
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            out[size_t(r)][size_t(c)] = Depth(lines[r][c].digitValue());
    return out;
}

template <typename G>
void tap(Hosted<G>& hosted, QPointF at)
{
    QTest::mouseClick(hosted.view, Qt::LeftButton, {}, at.toPoint());
}

// How far the blue copy lies right of the red one inside `box` of a frame over
// the magenta field, to a fraction of a pixel: the centroids of the two
// copies' coverage, read from what each copy takes away from the field (the
// red copy its blue, the blue copy its red; both where they overlap).
inline double redToBlueOffset(const QImage& frame, const QRect& box)
{
    double red = 0, redX = 0, blue = 0, blueX = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb p = frame.pixel(x, y);
            const double r = 255 - qBlue(p);
            const double b = 255 - qRed(p);
            red += r;
            redX += r * (x + 0.5);
            blue += b;
            blueX += b * (x + 0.5);
        }
    if (red == 0 || blue == 0)
        return std::nan("");
    return blueX / blue - redX / red;
}

// The mean x of the pixels of one copy (redOrBlack, blueOrBlack) in `area`.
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
    const double red = copyCentre(frame, area, redOrBlack);
    const double blue = copyCentre(frame, area, blueOrBlack);
    return firstIsRed ? blue - red : red - blue;
}

} // namespace stereotest
