/*
 * sounds() returns the injected sound interface when set, or else the shared SoundPlayHelper
 * instance.
 */
#include "games/binocular_vision/stereoscopic_view/components/play_callbacks.h"

#include "game_audio/sound_play_helper.h"

namespace stereoscopic_view {

GameSoundInterface& PlayCallbacks::sounds() const { return sound ? *sound : SoundPlayHelper::instance(); }

} // namespace stereoscopic_view
