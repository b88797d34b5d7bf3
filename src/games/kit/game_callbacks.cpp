#include "games/kit/game_callbacks.h"

#include "game_audio/sound_play_helper.h"

GameSoundInterface& soundOf(const GameCallbacks& callbacks)
{
    return callbacks.sound ? *callbacks.sound : SoundPlayHelper::instance();
}

void announce(const GameCallbacks& callbacks, const QString& text)
{
    if (callbacks.onStateChanged)
        callbacks.onStateChanged(text);
}

void judgeAnswer(const GameCallbacks& callbacks, bool right)
{
    if (right)
        soundOf(callbacks).playSuccessSound();
    else
        soundOf(callbacks).playFailedLowSound();
    if (callbacks.onResult)
        callbacks.onResult(right);
}
