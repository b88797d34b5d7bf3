#pragma once

// A sound service for the game tests: it plays nothing and records the name of
// every effect it is asked for, in order.

#include "game_audio/game_sound_interface.h"

#include <QStringList>

namespace gametest {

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
    QStringList played;
};

} // namespace gametest
