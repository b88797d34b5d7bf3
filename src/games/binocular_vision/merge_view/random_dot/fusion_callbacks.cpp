/*
 * Picks the sound service for answers: the callbacks' own when set, otherwise the shared one.
 */
#include "games/binocular_vision/merge_view/random_dot/fusion_callbacks.h"

#include "game_audio/sound_play_helper.h"

namespace random_dot {

GameSoundInterface& soundOf(const FusionCallbacks& callbacks)
{
    return callbacks.sound ? *callbacks.sound : SoundPlayHelper::instance();
}

} // namespace random_dot
