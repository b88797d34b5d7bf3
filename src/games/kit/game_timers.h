#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <map>

// The delays and periodic timers of one game. A game root is no QObject, so
// it keeps one of these and cancels it in onRemove: then nothing scheduled
// by the game runs after the game has left its view.
//
// Work is tied to the round or to the game. A restart calls newRound(), which
// drops what belongs to the round that ended (its result card, its bursts)
// and keeps what the game carries across rounds.
//
// Tests that drive time themselves switch the owner to a manual clock before
// scheduling anything; then nothing runs until advance() moves that clock.
class GameTimers : public QObject {
    Q_OBJECT
public:
    enum class Scope { round, game };
    using Id = int;

    explicit GameTimers(QObject* parent = nullptr);
    ~GameTimers() override;

    // Runs `then` once, after `ms` milliseconds.
    Id after(int ms, std::function<void()> then, Scope scope = Scope::round);
    // Runs `tick` every `ms` milliseconds until cancelled.
    Id every(int ms, std::function<void()> tick, Scope scope = Scope::round);
    void cancel(Id id);
    // Cancels the work of the round that ends.
    void newRound();
    // Cancels everything; the game's onRemove calls it.
    void cancelAll();

    int pending() const { return int(entries_.size()); }
    bool isPending(Id id) const { return entries_.count(id) != 0; }

    // From now on time moves only through advance().
    void useManualClock() { manual_ = true; }
    // Moves the manual clock on by `ms`, running what falls due in the order it falls due.
    void advance(int ms);

private:
    struct Entry {
        QTimer* timer; // null on the manual clock
        Scope scope;
        int interval;
        bool periodic;
        qint64 due;
        std::function<void()> work;
    };
    Id schedule(int ms, bool periodic, std::function<void()> work, Scope scope);
    void fire(Id id);
    void drop(std::map<Id, Entry>::iterator entry);

    std::map<Id, Entry> entries_;
    Id nextId_ = 1;
    bool manual_ = false;
    qint64 now_ = 0;
};

// One periodic job of a game, on its timers: each restart() begins a new
// period from now, stop() cancels it. Cancelling all the game's timers stops
// it too.
class RepeatingTick {
public:
    RepeatingTick(GameTimers& timers, int ms, std::function<void()> tick)
        : timers_(timers), ms_(ms), tick_(std::move(tick))
    {
    }

    void restart()
    {
        stop();
        id_ = timers_.every(ms_, tick_, GameTimers::Scope::game);
    }
    void stop()
    {
        if (id_)
            timers_.cancel(id_);
        id_ = 0;
    }
    bool isRunning() const { return id_ != 0 && timers_.isPending(id_); }

private:
    GameTimers& timers_;
    int ms_;
    std::function<void()> tick_;
    GameTimers::Id id_ = 0;
};

