/*
 * Keeps one training-seconds counter per category in the settings store and zeroes them all when
 * the calendar day changes. instance() binds a manager to the global store and the system date.
 * getTime, setTime and canTraining all go through counter(), which maps several categories onto
 * one shared key. init() has to run before the counters are read on a new day, because canTraining
 * compares against the daily limit without checking the date itself.
 */
#include "utils/game_time_manager.h"

#include "kv/global_kv.h"

QString GameType::title() const
{
    // type2, type4 and type5 leave the switch and take the shared visual-skills title below;
    // listing them keeps every enumerator covered by the switch.
    switch (value_) {
    case type1: return QStringLiteral("精细刺激训练");
    case type3: return QStringLiteral("双眼视功能训练");
    case type6: return QStringLiteral("Gabor训练");
    case type7: return QStringLiteral("对比敏感度训练");
    case type8: return QStringLiteral("信息提取训练");
    case type2:
    case type4:
    case type5: break;
    }
    return QStringLiteral("视觉技巧训练");
}

QString GameType::cover() const
{
    switch (value_) {
    case type1: return QStringLiteral("assets/cover_ste.webp");
    case type3: return QStringLiteral("assets/cover_sv.webp");
    default: return QStringLiteral("assets/cover_mfbf.webp");
    }
}

const std::array<GameType, 8>& GameType::values()
{
    static const std::array<GameType, 8> all{type1, type2, type3, type4, type5, type6, type7, type8};
    return all;
}

GameTimeManager GameTimeManager::instance()
{
    return GameTimeManager(GlobalKV::instance(), [] { return QDate::currentDate(); });
}

GameTimeManager::GameTimeManager(GlobalKV& kv, Today today) : kv_(&kv), today_(std::move(today)) {}

KVInt& GameTimeManager::counter(GameType type) const
{
    // type3, type4 and type5 share one counter, so time spent in any of them counts against one
    // common daily limit.
    switch (type) {
    case GameType::type1: return kv_->type1Time;
    case GameType::type2: return kv_->type2Time;
    case GameType::type3:
    case GameType::type4:
    case GameType::type5: return kv_->type3Time;
    case GameType::type6: return kv_->type6Time;
    case GameType::type7: return kv_->type7Time;
    case GameType::type8: return kv_->type8Time;
    }
    return kv_->type1Time;
}

int GameTimeManager::getTime(GameType type) const { return counter(type).value(); }

void GameTimeManager::setTime(GameType type, int seconds) { counter(type).setValue(seconds); }

bool GameTimeManager::canTraining(GameType type) const
{
    // The comparison is strict, so a counter at exactly the limit of 1200 seconds no longer allows
    // training.
    return getTime(type) < kDailyTrainingLimitSeconds;
}

void GameTimeManager::init()
{
    const QString today = _getTodayStr();
    // If the stored day is today, the counters are kept. The first call on a new day zeroes every
    // daily counter and then records today, so any later call that day does nothing.
    if (today == kv_->lastTrainDay.value())
        return;
    for (KVInt* counter : kv_->dailyCounters())
        counter->setValue(0);
    kv_->lastTrainDay.setValue(today);
}

QString GameTimeManager::dayString(const QDate& date)
{
    // init() compares the stored lastTrainDay with this string exactly, so any change to its
    // format makes the next init() treat the day as new and zero the counters.
    return QStringLiteral("%1-%2-%3").arg(date.year()).arg(date.month()).arg(date.day());
}

QString GameTimeManager::_getTodayStr() const { return dayString(today_()); }
