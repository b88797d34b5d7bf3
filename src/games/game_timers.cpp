/*
 * Keeps one-shot and repeating callbacks, each on a QTimer owned by this object and filed under a
 * rising id in a map. after() and every() both go through schedule(), whose timeout handler looks
 * the id up before running the work. cancel(), newRound() and cancelAll() all remove work through
 * drop(). The destructor calls cancelAll(), so no timer outlives the object.
 */
#include "games/game_timers.h"

GameTimers::GameTimers(QObject* parent) : QObject(parent) {}

GameTimers::~GameTimers() { cancelAll(); }

GameTimers::Id GameTimers::after(int ms, std::function<void()> then, Scope scope)
{
    return schedule(ms, false, std::move(then), scope);
}

GameTimers::Id GameTimers::every(int ms, std::function<void()> tick, Scope scope)
{
    return schedule(ms, true, std::move(tick), scope);
}

GameTimers::Id GameTimers::schedule(int ms, bool periodic, std::function<void()> work, Scope scope)
{
    // Ids only grow from 1, so a cancelled id is not handed out again, and a late timeout for it
    // finds nothing.
    const Id id = nextId_++;
    auto* timer = new QTimer(this);
    timer->setSingleShot(!periodic);
    timer->setInterval(ms);
    connect(timer, &QTimer::timeout, this, [this, id, periodic, work = std::move(work)] {
        // This lookup is what silences a timeout already queued for a timer that drop() has
        // removed.
        auto entry = entries_.find(id);
        if (entry == entries_.end())
            return;
        // The work may cancel anything, itself included, so a copy of it runs.
        const std::function<void()> run = work;
        // A one-shot is dropped before it runs, so inside its work isPending() is already false
        // and pending() no longer counts it.
        if (!periodic)
            drop(entry);
        run();
    });
    entries_.emplace(id, Entry{timer, scope});
    timer->start();
    return id;
}

void GameTimers::drop(std::map<Id, Entry>::iterator entry)
{
    // The timer is read before the erase, which invalidates `entry`.
    QTimer* timer = entry->second.timer;
    entries_.erase(entry);
    timer->stop();
    // Its own timeout may be what is running now.
    timer->deleteLater();
}

void GameTimers::cancel(Id id)
{
    auto entry = entries_.find(id);
    if (entry != entries_.end())
        drop(entry);
}

void GameTimers::newRound()
{
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        // The next iterator is taken first, because drop() erases `entry`.
        auto next = std::next(entry);
        if (entry->second.scope == Scope::round)
            drop(entry);
        entry = next;
    }
}

void GameTimers::cancelAll()
{
    // Always the first entry, since each drop() invalidates the iterator it erases.
    while (!entries_.empty())
        drop(entries_.begin());
}
