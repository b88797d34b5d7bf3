#pragma once

#include "game_audio/game_sound_res.h"

class QObject;

// What every sound service offers: start-up and tear-down, the feedback effects and
// the one background-music track. Every operation is fire-and-forget.
class GameSoundInterface {
public:
    virtual ~GameSoundInterface() = default;

    // `context` bounds the start-up: nothing of it runs once the context is gone.
    virtual void init(QObject* context) = 0;
    virtual void dispose() = 0;

    virtual void playSuccessSound() = 0;
    virtual void playFailedSound() = 0;
    virtual void playFailedLowSound() = 0;
    virtual void playShootSound() = 0;
    virtual void playVictorySound() = 0;
    virtual void playDefeatSound() = 0;
    virtual void playMoveSound() = 0;
    virtual void playClickSound() = 0;
    virtual void playDamageSound() = 0;
    virtual void playTimeDown() = 0;

    virtual void playBgm(GameSound sound) = 0;
    virtual void pauseBgm() = 0;
    virtual void resumeBgm() = 0;
    virtual void stopBgm() = 0;
};
