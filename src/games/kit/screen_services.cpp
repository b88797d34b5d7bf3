/*
 * Resolves each injected service or its default: the shared sound helper, a random_device seed,
 * and the steady clock's microseconds divided down to milliseconds.
 */
#include "games/kit/screen_services.h"

#include "game_audio/sound_play_helper.h"

GameSoundInterface& ScreenServices::soundService() const { return sound ? *sound : SoundPlayHelper::instance(); }

std::mt19937 ScreenServices::generator() const { return std::mt19937(seed ? *seed : std::random_device{}()); }

qint64 ScreenServices::nowMs() const { return (clock ? clock() : pyrix::steadyClock()()) / 1000; }
