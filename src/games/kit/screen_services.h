#pragma once

#include "engine/game/frame_ticker.h"

#include <QtGlobal>
#include <optional>
#include <random>

class GameSoundInterface;

// What a game screen and its game take from outside. Every screen takes it
// first (the parent widget comes last); the program builds screens with the
// defaults, tests hand in a recording sound, a clock they move and a seed.
struct ScreenServices {
    // The program's sound service when null.
    GameSoundInterface* sound = nullptr;
    // Microseconds on a clock that never goes back; the steady clock when empty.
    // The game view's frames and every wall-clock time of the screen read it.
    pyrix::MonotonicClock clock;
    // The seed of the game's random numbers; a fresh one each time when unset.
    std::optional<quint32> seed;

    GameSoundInterface& soundService() const;
    // The clock in milliseconds.
    qint64 nowMs() const;
    // The game's one generator of random numbers, seeded with `seed` or a fresh
    // seed; the game hands it on to whatever deals its rounds, so a seed repeats
    // every deal.
    std::mt19937 generator() const;
};
