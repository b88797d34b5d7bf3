#pragma once

#include <QString>
#include <functional>

class GameSoundInterface;

// What a game tells its screen: an answer was judged (true when right), and
// status texts ("showDialog:..." asks for a notice dialog).
struct GameCallbacks {
    std::function<void(bool right)> onResult;
    std::function<void(const QString& text)> onStateChanged;
};

// A status text for the screen ("训练开始" at every start).
void announce(const GameCallbacks& callbacks, const QString& text);
// A judged answer: its sound through `sound` (success, or the low failure) and
// the result for the screen.
void judgeAnswer(const GameCallbacks& callbacks, GameSoundInterface& sound, bool right);
