#pragma once

#include "game_audio/game_sound_interface.h"
#include "platform/platform.h"

#include <QPointer>
#include <QString>
#include <memory>

class EffectPool;
class GlobalKV;

// The audio back end on SDL_mixer: pools of pre-decoded effects that start at once,
// one-shot effects decoded per play, and the looping music channel.
//
// The settings flag `initAudioPlayer` is true while the players start. A run that
// finds it already true knows the previous start-up brought the program down, so it
// starts no audio and shows the runtime prompt instead. Every operation but `init`
// does nothing while the flag is true.
class SoundPlayerPyrix final : public GameSoundInterface {
public:
    // `runtime` is what the runtime prompt asks for: this platform's unless a test says otherwise.
    explicit SoundPlayerPyrix(GlobalKV& settings, platform::AudioRuntime runtime = platform::audioRuntime());
    SoundPlayerPyrix();
    ~SoundPlayerPyrix() override;

    bool initFailed() const;

    // Starts the players, bounded by `context` (the home page). Only the first call acts.
    void init(QObject* context) override;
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

    // The prompt that asks for the audio runtime, over `context`'s window. It
    // offers "前往下载" only where the runtime has an installer to download.
    void showUpdateCPlusToolsInWindows(QObject* context);

    const EffectPool* firePool() const { return firePool_.get(); }
    const EffectPool* successPool() const { return successPool_.get(); }
    const EffectPool* failedPool() const { return failedPool_.get(); }

    SoundPlayerPyrix(const SoundPlayerPyrix&) = delete;
    SoundPlayerPyrix& operator=(const SoundPlayerPyrix&) = delete;

private:
    void createPools();
    void finishStartup();
    void playPool(EffectPool* pool, const char* failureText);
    void playOnce(const char* path);

    GlobalKV& settings_;
    platform::AudioRuntime runtime_;
    std::unique_ptr<EffectPool> firePool_;
    std::unique_ptr<EffectPool> successPool_;
    std::unique_ptr<EffectPool> failedPool_;
    bool initCalled_ = false;
    // Owns the pending start-up steps: resetting it cancels them.
    std::unique_ptr<QObject> startup_;
    QPointer<QObject> startupContext_;
    bool startupBounded_ = false;
};
