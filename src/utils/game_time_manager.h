#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <functional>

class GlobalKV;
class KVInt;

// The training category. Fusion (type4) and stereopsis (type5) carry the title
// and cover of visual skills, and share simultaneous perception's daily counter.
class GameType {
public:
    enum Value { type1, type2, type3, type4, type5, type6, type7, type8 };

    constexpr GameType(Value value) : value_(value) {}
    constexpr operator Value() const { return value_; }

    constexpr int index() const { return static_cast<int>(value_); }
    QString title() const;
    QString cover() const;

    static const std::array<GameType, 8>& values();

private:
    Value value_;
};

// Seconds a category may be trained per day (20 minutes).
inline constexpr int kDailyTrainingLimitSeconds = 1200;

// Today's training seconds per category, kept in the settings store. Stateless:
// every call to instance() gives a fresh manager over the program's settings.
class GameTimeManager {
public:
    using Today = std::function<QDate()>;

    static GameTimeManager instance();
    // For tests: another store, another clock.
    GameTimeManager(GlobalKV& kv, Today today);

    int getTime(GameType type) const;
    void setTime(GameType type, int seconds);
    bool canTraining(GameType type) const;
    // Starts a new day (all counters zero) when the stored day is not today.
    void init();

    // A date as "year-month-day" without leading zeros, e.g. "2025-3-7".
    static QString dayString(const QDate& date);

private:
    QString _getTodayStr() const;
    KVInt& counter(GameType type) const;

    GlobalKV* kv_;
    Today today_;
};
