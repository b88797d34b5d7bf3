#pragma once

// A sound service that plays nothing and keeps nothing: for benchmarks, where
// recording each effect would itself cost time and memory per frame.

#include "game_audio/game_sound_interface.h"

namespace kittest {

class SilentSound : public GameSoundInterface {
public:
    void init(QObject*) override {}
    void dispose() override {}
    void playSuccessSound() override {}
    void playFailedSound() override {}
    void playFailedLowSound() override {}
    void playShootSound() override {}
    void playVictorySound() override {}
    void playDefeatSound() override {}
    void playMoveSound() override {}
    void playClickSound() override {}
    void playDamageSound() override {}
    void playTimeDown() override {}
    void playBgm(GameSound) override {}
    void pauseBgm() override {}
    void resumeBgm() override {}
    void stopBgm() override {}
};

} // namespace kittest
