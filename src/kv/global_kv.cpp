#include "kv/global_kv.h"

namespace {
// A day's counter holds at most the seconds of one day: anything else in the
// file (a hand edit, a broken write) reads as the default, for every reader.
constexpr KVInt::Range kDayCounter{0, GlobalKV::kSecondsPerDay};
} // namespace

GlobalKV& GlobalKV::instance()
{
    static GlobalKV kv(KeyValueStore::shared());
    return kv;
}

GlobalKV::GlobalKV(std::shared_ptr<KeyValueStore> store)
    : type1Time(store, QStringLiteral("type1Time"), 0, kDayCounter)
    , type2Time(store, QStringLiteral("type2Time"), 0, kDayCounter)
    , type3Time(store, QStringLiteral("type3Time"), 0, kDayCounter)
    , type6Time(store, QStringLiteral("type6Time"), 0, kDayCounter)
    , type7Time(store, QStringLiteral("type7Time"), 0, kDayCounter)
    , type8Time(store, QStringLiteral("type8Time"), 0, kDayCounter)
    , lastTrainDay(store, QStringLiteral("lastTrainDay"), QString())
    , soundOpen(store, QStringLiteral("soundOpen"), true)
    , bgmOpen(store, QStringLiteral("bgmOpen"), true)
    , initAudioPlayer(store, QStringLiteral("initAudioPlayer"), false)
    , leftVision(store, QStringLiteral("leftVision"), -1)
    , rightVision(store, QStringLiteral("rightVision"), -1)
{
}
