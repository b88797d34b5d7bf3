#pragma once

#include "game_audio/game_sound_interface.h"

#include <memory>

class SoundPlayerPyrix;

// The program's one way to make a sound. It honours the home page's two switches,
// read at every call: effects play only while `soundOpen` is on, and music starts or
// resumes only while `bgmOpen` is on (pausing and stopping always act). Switching a
// setting never stops what already plays.
class SoundPlayHelper final : public GameSoundInterface {
public:
    // Created on first use, with its back end, and kept for the whole process.
    static SoundPlayHelper& instance();

    // Called by the home page after its first frame; the page is the context.
    void init(QObject* context) override;
    // Called when the home page is disposed.
    void dispose() override;

    void playSuccessSound() override;
    void playFailedSound() override;
    void playFailedLowSound() override;
    void playShootSound() override;
    void playVictorySound() override;
    void playDefeatSound() override;
    void playMoveSound() override;
    void playClickSound() override;
    void playDamageSound() override;
    void playTimeDown() override;

    void playBgm(GameSound sound) override;
    void pauseBgm() override;
    void resumeBgm() override;
    void stopBgm() override;

    // The back end, for the few callers that test `soundOpen` themselves.
    SoundPlayerPyrix& player() { return *player_; }

    SoundPlayHelper(const SoundPlayHelper&) = delete;
    SoundPlayHelper& operator=(const SoundPlayHelper&) = delete;
    ~SoundPlayHelper() override;

private:
    SoundPlayHelper();
    const std::unique_ptr<SoundPlayerPyrix> player_;
};
