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
// Tests drive the timers by hand (driveByHand(), then advance()), so that a
// game's timeline is played through in exact steps without waiting.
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

    // From now on the timers wait on a clock that only advance() moves, not on
    // the event loop. Work already scheduled keeps its event-loop timer.
    void driveByHand();
    // Moves the hand-driven clock on by `ms`, running what falls due on the way
    // in the order of its due times (work scheduled meanwhile included).
    void advance(int ms);

private:
    struct Entry {
        QTimer* timer; // null while driven by hand
        Scope scope;
        std::function<void()> work;
        bool periodic;
        int interval;
        qint64 due;
    };
    Id schedule(int ms, bool periodic, std::function<void()> work, Scope scope);
    void fire(Id id);
    void drop(std::map<Id, Entry>::iterator entry);

    std::map<Id, Entry> entries_;
    Id nextId_ = 1;
    bool byHand_ = false;
    qint64 handNow_ = 0;
};
