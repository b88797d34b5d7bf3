#pragma once

// A simultaneous-perception screen played in the test kit's window: built
// with the window's services (the recording sound, a clock that moves only
// when the test moves it, a seed when the test gives one), its game's delays
// and periodic jobs on the manual clock, and frames only when the test asks.
// Nothing here waits for the machine's time: the test moves it.
//
//   struct Played : svtest::Played<BounceBallSVWidget> { ...the game's own helpers... };
//   Played played;
//   QVERIFY(played.start());          // the instructions answered by "开始训练"
//   played.advance(500);              // the game's timers and the screen's clock

#include "games/kit/game_screen_frame.h"
#include "support/hang_guard.h"
#include "support/screen_window.h"

#include <QString>
#include <optional>

namespace svtest {

using kittest::hasLabel;

// The first line of the family's instructions; the Schulte grid's reads "训练前，请配戴红蓝眼镜".
inline const QString kTutorialLine = QStringLiteral("训练前，请配戴好红蓝眼镜");

template <typename Screen>
struct Played : kittest::Played<Screen> {
    using kittest::Played<Screen>::Played;
    using kittest::Played<Screen>::window;
    using kittest::Played<Screen>::screen;

    // Built with the window's services and `seed`, and shown; from then on the
    // game's timers run only through advance().
    bool open(std::optional<quint32> seed = std::nullopt)
    {
        screen = new Screen(window.services(seed));
        if (!window.show(screen.data()))
            return false;
        if constexpr (requires { this->game().timers(); }) {
            // Work scheduled before the switch would stay on the real clock.
            if (this->game().timers().pending() != 0)
                return false;
            this->game().timers().useManualClock();
        }
        return true;
    }
    // Waits until the instructions are up as an alert holding `line`.
    bool instructionsShown(const QString& line = kTutorialLine)
    {
        return QTest::qWaitFor([&] { return window.card(line) != nullptr; }, kittest::kHangGuardMs);
    }
    // Opened, and started from the instructions' "开始训练".
    bool start(std::optional<quint32> seed = std::nullopt, const QString& line = kTutorialLine)
    {
        return open(seed) && instructionsShown(line) && window.press(line, QStringLiteral("开始训练")) &&
               this->game().isPlaying;
    }
    // Time passes for the screen's clock and for the game's delays and periodic jobs.
    void advance(int ms)
    {
        window.advanceClock(ms);
        if constexpr (requires { this->game().timers(); })
            this->game().timers().advance(ms);
    }

    QWidget* view() const { return screen->gameView(); }
    int played(const QString& sound) const { return int(window.sound.played.count(sound)); }
    // The card in the screen's overlay slot when it is a `Card`, else null.
    template <typename Card>
    Card* slot() const
    {
        return qobject_cast<Card*>(screen->overlay().value());
    }
};

} // namespace svtest
