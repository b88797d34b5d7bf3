/*
 * Passes game events on to the screen's callbacks, skipping any that are unset, and plays the
 * sound for a judged answer.
 */
#include "games/kit/game_callbacks.h"

#include "game_audio/game_sound_interface.h"

void announce(const GameCallbacks& callbacks, const QString& text)
{
    if (callbacks.onStateChanged)
        callbacks.onStateChanged(text);
}

void judgeAnswer(const GameCallbacks& callbacks, GameSoundInterface& sound, bool right)
{
    // The sound plays first, whether or not a result callback is set.
    if (right)
        sound.playSuccessSound();
    else
        sound.playFailedLowSound();
    if (callbacks.onResult)
        callbacks.onResult(right);
}
