/*
 * Keeps each scheduled work in a map ordered by id, with its timer, scope, interval and due time.
 * On the real clock, each QTimer's timeout calls fire by id. On the manual clock, advance picks
 * entries by due time and fires them. Entries leave only through drop, which stops the timer and
 * deletes it later. useManualClock must come before scheduling, because earlier entries keep real
 * timers.
 */
#include "games/kit/game_timers.h"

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
    // Ids start at 1 and are never reused; RepeatingTick treats 0 as none.
    const Id id = nextId_++;
    QTimer* timer = nullptr;
    if (!manual_) {
        timer = new QTimer(this);
        timer->setSingleShot(!periodic);
        timer->setInterval(ms);
        connect(timer, &QTimer::timeout, this, [this, id] { fire(id); });
    }
    entries_.emplace(id, Entry{timer, scope, ms, periodic, now_ + ms, std::move(work)});
    if (timer)
        timer->start();
    return id;
}

void GameTimers::fire(Id id)
{
    auto entry = entries_.find(id);
    if (entry == entries_.end())
        return;
    // The work may cancel anything, itself included, so a copy of it runs.
    const std::function<void()> run = entry->second.work;
    if (entry->second.periodic)
        entry->second.due += std::max(1, entry->second.interval);
    else
        drop(entry);
    run();
}

void GameTimers::advance(int ms)
{
    const qint64 until = now_ + ms;
    for (;;) {
        auto next = entries_.end();
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry)
            if (entry->second.due <= until && (next == entries_.end() || entry->second.due < next->second.due))
                next = entry;
        if (next == entries_.end())
            break;
        now_ = std::max(now_, next->second.due);
        fire(next->first);
    }
    now_ = until;
}

void GameTimers::drop(std::map<Id, Entry>::iterator entry)
{
    QTimer* timer = entry->second.timer;
    entries_.erase(entry);
    if (timer) {
        timer->stop();
        // Its own timeout may be what is running now.
        timer->deleteLater();
    }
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
        // The next iterator is taken before drop, because erasing invalidates the current one.
        auto next = std::next(entry);
        if (entry->second.scope == Scope::round)
            drop(entry);
        entry = next;
    }
}

void GameTimers::cancelAll()
{
    while (!entries_.empty())
        drop(entries_.begin());
}
