#include "games/kit/screen_services.h"

#include "game_audio/sound_play_helper.h"

GameSoundInterface& ScreenServices::soundService() const { return sound ? *sound : SoundPlayHelper::instance(); }

qint64 ScreenServices::nowMs() const { return (clock ? clock() : pyrix::steadyClock()()) / 1000; }
