#pragma once

#include "game_audio/sound_play_helper.h"

#include <QString>
#include <functional>

namespace random_dot {

// What a fusion game tells its screen: an answer was judged (true when right),
// and status texts ("showDialog:..." asks for a notice dialog).
struct FusionCallbacks {
    std::function<void(bool right)> onResult;
    std::function<void(const QString& text)> onStateChanged;
    // The sounds of the answers; the program's sound service when null.
    GameSoundInterface* sound = nullptr;
};

inline GameSoundInterface& soundOf(const FusionCallbacks& callbacks)
{
    return callbacks.sound ? *callbacks.sound : SoundPlayHelper::instance();
}

} // namespace random_dot
