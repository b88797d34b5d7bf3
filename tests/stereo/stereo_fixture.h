#pragma once

// The stereopsis games hosted the way the fusion tests host theirs (a real game
// view in a real window, a test clock, recorded sounds), with what a game
// tells its screen written into the log: "right", "wrong" and the status texts.

#include "fusion/fusion_fixture.h"
#include "games/kit/game_callbacks.h"
#include "games/kit/setting_dialog/sv_setting_dialog.h"

#include <QPoint>

namespace stereotest {

using fusiontest::Hosted;

inline GameCallbacks loggingCallbacks(GameSoundInterface* sound, QStringList* log)
{
    return {.onResult = [log](bool right) { log->append(right ? QStringLiteral("right") : QStringLiteral("wrong")); },
            .onStateChanged = [log](const QString& text) { log->append(text); },
            .sound = sound};
}

// A game built with the logging callbacks, as Hosted builds its games.
template <typename G>
struct Logged : G {
    Logged(GameSoundInterface* sound, QStringList* log) : G(loggingCallbacks(sound, log)) {}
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

template <typename G>
void tap(Hosted<G>& hosted, QPointF at)
{
    QTest::mouseClick(hosted.view, Qt::LeftButton, {}, at.toPoint());
}

} // namespace stereotest

namespace stereotest {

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

} // namespace stereotest
