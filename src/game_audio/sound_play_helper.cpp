/*
 * Forwards each sound request to the one SoundPlayerPyrix back end, gating it on the global
 * settings read at the moment of the call. Effects pass only while soundOpen is set. playBgm and
 * resumeBgm pass only while bgmOpen is set. init, dispose, pauseBgm and stopBgm pass
 * unconditionally.
 */
#include "game_audio/sound_play_helper.h"

#include "game_audio/sound_player_pyrix.h"
#include "kv/global_kv.h"

namespace {
bool soundOpen() { return GlobalKV::instance().soundOpen.value(); }
bool bgmOpen() { return GlobalKV::instance().bgmOpen.value(); }
} // namespace

SoundPlayHelper& SoundPlayHelper::instance()
{
    // A function-local static, built on the first call; its constructor makes the back end through
    // SoundPlayerPyrix's default constructor, which uses the process-wide settings.
    static SoundPlayHelper helper;
    return helper;
}

SoundPlayHelper::SoundPlayHelper() : player_(std::make_unique<SoundPlayerPyrix>()) {}

SoundPlayHelper::~SoundPlayHelper() = default;

void SoundPlayHelper::init(QObject* context) { player_->init(context); }
void SoundPlayHelper::dispose() { player_->dispose(); }

void SoundPlayHelper::playSuccessSound()
{
    if (soundOpen())
        player_->playSuccessSound();
}

void SoundPlayHelper::playFailedSound()
{
    if (soundOpen())
        player_->playFailedSound();
}

void SoundPlayHelper::playFailedLowSound()
{
    if (soundOpen())
        player_->playFailedLowSound();
}

void SoundPlayHelper::playShootSound()
{
    if (soundOpen())
        player_->playShootSound();
}

void SoundPlayHelper::playVictorySound()
{
    if (soundOpen())
        player_->playVictorySound();
}

void SoundPlayHelper::playDefeatSound()
{
    if (soundOpen())
        player_->playDefeatSound();
}

void SoundPlayHelper::playMoveSound()
{
    if (soundOpen())
        player_->playMoveSound();
}

void SoundPlayHelper::playClickSound()
{
    if (soundOpen())
        player_->playClickSound();
}

void SoundPlayHelper::playDamageSound()
{
    if (soundOpen())
        player_->playDamageSound();
}

void SoundPlayHelper::playTimeDown()
{
    if (soundOpen())
        player_->playTimeDown();
}

void SoundPlayHelper::playBgm(GameSound sound)
{
    if (bgmOpen())
        player_->playBgm(sound);
}

// Not gated, so music started before bgmOpen was turned off can still be paused or stopped.
void SoundPlayHelper::pauseBgm() { player_->pauseBgm(); }

void SoundPlayHelper::resumeBgm()
{
    if (bgmOpen())
        player_->resumeBgm();
}

void SoundPlayHelper::stopBgm() { player_->stopBgm(); }
