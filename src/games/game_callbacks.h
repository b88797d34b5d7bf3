#pragma once

#include <QString>
#include <functional>

class GameSoundInterface;

// What a game tells its screen: an answer was judged (true when right), and
// status texts ("showDialog:..." asks for a notice dialog).
struct GameCallbacks {
    std::function<void(bool right)> onResult;
    std::function<void(const QString& text)> onStateChanged;
    // The sounds of the answers; the program's sound service when null.
    GameSoundInterface* sound = nullptr;
};

GameSoundInterface& soundOf(const GameCallbacks& callbacks);
