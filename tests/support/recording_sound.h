/*
 * Stands in for the game's sound service: each effect call appends a fixed name to a public list,
 * and init, dispose and the background-music calls do nothing.
 */
#pragma once

// A sound service that records the effects it is asked to play, by name.

#include "game_audio/game_sound_interface.h"

#include <QStringList>

namespace kittest {

class RecordingSound : public GameSoundInterface {
public:
    void init(QObject*) override {}
    void dispose() override {}
    void playSuccessSound() override { played << QStringLiteral("success"); }
    void playFailedSound() override { played << QStringLiteral("failed"); }
    void playFailedLowSound() override { played << QStringLiteral("failedLow"); }
    void playShootSound() override { played << QStringLiteral("shoot"); }
    void playVictorySound() override { played << QStringLiteral("victory"); }
    void playDefeatSound() override { played << QStringLiteral("defeat"); }
    void playMoveSound() override { played << QStringLiteral("move"); }
    void playClickSound() override { played << QStringLiteral("click"); }
    void playDamageSound() override { played << QStringLiteral("damage"); }
    void playTimeDown() override { played << QStringLiteral("timeDown"); }
    void playBgm(GameSound) override {}
    void pauseBgm() override {}
    void resumeBgm() override {}
    void stopBgm() override {}
    // One name per effect call, in call order, duplicates kept; nothing here clears it.
    QStringList played;
};

} // namespace kittest
