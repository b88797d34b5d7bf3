#pragma once

#include "games/kit/play_control.h"

namespace stereoscopic_view {

// How the fruit, jump and tile games hold a round: a pause stops play where it
// stands (isPlaying goes false) and the round still counts as running until it
// is resumed, ended or dealt anew, so the instructions over a paused round
// offer "重新开始" and "继续训练". Each game says what its start and restart do.
class PausableRoundControl : public PlayControl {
public:
    bool isPlaying = false;

    bool isRunning() const override { return isPlaying || roundPaused_; }
    void pause() override
    {
        roundPaused_ = roundPaused_ || isPlaying;
        isPlaying = false;
    }
    void resume() override
    {
        roundPaused_ = false;
        isPlaying = true;
    }

protected:
    PausableRoundControl() = default;
    // A round that begins plays; one that ends, or is dealt anew without play,
    // leaves nothing paused behind.
    void setPlaying(bool playing)
    {
        isPlaying = playing;
        roundPaused_ = false;
    }

private:
    bool roundPaused_ = false;
};

} // namespace stereoscopic_view
