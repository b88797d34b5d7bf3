#pragma once

#include "games/kit/play_control.h"

namespace simultaneously_view {

// How every game of the family holds a round: isPlaying goes false, and what
// the game moves, counts or takes while it plays waits where it stands until
// isPlaying is true again. So a held round does not count as running, and the
// instructions offer "重新开始" and "继续训练" only over a round that plays.
// Each game says what its start and restart do.
class IsPlayingControl : public PlayControl {
public:
    bool isPlaying = false;

    bool isRunning() const override { return isPlaying; }
    void pause() override { isPlaying = false; }
    void resume() override { isPlaying = true; }

protected:
    IsPlayingControl() = default;
};

} // namespace simultaneously_view
