#pragma once

// A game screen (first of all a simultaneous-perception one) in the test
// kit's window, with the services those screens are built with: the recording
// sound and a clock that stands still. Frames come only when the test asks,
// and the test moves time itself through the game's update(dt).

#include "games/binocular_vision/simultaneously_view/components/sv_game_screen.h"
#include "support/screen_window.h"

#include <QPointer>

namespace svtest {

using kittest::hasLabel;
using RecordingSound = kittest::RecordingSound;

// Any screen with a gameView(): the simultaneous-perception ones and the kit's frames.
struct ScreenWindow : kittest::GameScreenWindow<QWidget> {
    using GameScreenWindow::GameScreenWindow;
    using GameScreenWindow::show;
    template <typename Screen>
    bool show(const QPointer<Screen>& shown)
    {
        return show(shown.data());
    }

    simultaneously_view::ScreenServices services()
    {
        return {.sound = &sound, .clock = [] { return qint64(1'000'000); }};
    }
};

} // namespace svtest
