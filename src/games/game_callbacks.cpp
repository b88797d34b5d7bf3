#include "games/game_callbacks.h"

#include "game_audio/sound_play_helper.h"

// Uses the callbacks' own sound service if set, else the shared SoundPlayHelper.
GameSoundInterface& soundOf(const GameCallbacks& callbacks)
{
    return callbacks.sound ? *callbacks.sound : SoundPlayHelper::instance();
}
