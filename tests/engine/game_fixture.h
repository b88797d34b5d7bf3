/*
 * Test fixtures for the game's life. FakeClock is a microsecond counter that tests advance by hand
 * and hand to the engine as a MonotonicClock. RecordingGame appends each engine callback to a
 * shared log, with the size or state it saw, and can throw from its load or defer it behind a
 * promise. KeyRecordingGame additionally logs key events with the keys held at that moment.
 */
#pragma once

// A clock that tests move by hand, and a game that records what the engine
// calls on it, for asserting the order of a game's life.

#include "engine/components/mixins/keyboard_events.h"
#include "engine/game/frame_ticker.h"
#include "engine/game/game_loop.h"
#include "engine/game/game_render_box.h"
#include "engine/game/pyrix_game.h"
#include "lifecycle_fixture.h"

#include <QKeyEvent>
#include <QPromise>
#include <QStringList>
#include <cmath>
#include <memory>

namespace enginetest {

struct FakeClock {
    qint64 now = 5'000'000;
    // Seconds are rounded to the nearest microsecond, so advance(1.0 / 60) adds 16667.
    void advance(double seconds) { now += std::llround(seconds * 1e6); }
    MonotonicClock clock()
    {
        // The clock captures this, so the FakeClock must outlive every clock it hands out.
        return [this] { return now; };
    }
};

inline QString sizeText(const Vec2& size) { return QStringLiteral("%1x%2").arg(size.x()).arg(size.y()); }

class RecordingGame : public PyrixGame {
public:
    explicit RecordingGame(Log log = std::make_shared<QStringList>()) : log(std::move(log)) {}

    void onGameResize(const Vec2& size) override
    {
        // The base runs first, so size() already holds the new size by the time later callbacks
        // read it.
        PyrixGame::onGameResize(size);
        log->append(QStringLiteral("onGameResize ") + sizeText(size));
    }
    std::optional<QFuture<void>> onLoad() override
    {
        log->append(QStringLiteral("onLoad ") + sizeText(this->size()));
        // Throwing before the promise starts lets tests see how the engine treats a failed load.
        if (throwOnLoad) {
            throw std::runtime_error("no level file");
        }
        // A synchronous load returns no future. An asynchronous one returns a future that stays
        // pending until the test finishes loadPromise.
        if (!asyncLoad) {
            return std::nullopt;
        }
        loadPromise.start();
        return loadPromise.future();
    }
    void onMount() override { log->append(QStringLiteral("onMount")); }
    void update(double dt) override
    {
        PyrixGame::update(dt);
        log->append(QStringLiteral("update %1").arg(dt));
    }
    void onRemove() override
    {
        // Attached and paused are logged so tests can check the game's state at the moment of
        // removal.
        log->append(QStringLiteral("onRemove attached=%1 paused=%2").arg(isAttached()).arg(paused()));
    }
    void onDispose() override { log->append(QStringLiteral("onDispose")); }

    // Only the updates, as "update <dt>".
    QStringList updates() const { return log->filter(QStringLiteral("update ")); }

    Log log;
    bool asyncLoad = false;
    bool throwOnLoad = false;
    QPromise<void> loadPromise;
};

// A game that takes keys and records each event with the keys held at that moment.
class KeyRecordingGame : public RecordingGame, public KeyboardEvents {
public:
    using RecordingGame::RecordingGame;

    bool onKeyEvent(const QKeyEvent& event, const QSet<int>& keysPressed) override
    {
        // The QSet's order is unspecified, and sorting keeps the logged held-key list the same
        // from run to run.
        QList<int> held = keysPressed.values();
        std::sort(held.begin(), held.end());
        QStringList names;
        for (int key : held) {
            names << QKeySequence(key).toString();
        }
        // Entries take the form "<press|repeat|release> <key> [<held keys joined by commas>]".
        keyLog.append(QStringLiteral("%1 %2 [%3]")
                          .arg(event.type() == QEvent::KeyPress ? (event.isAutoRepeat() ? "repeat" : "press") : "release")
                          .arg(QKeySequence(event.key()).toString())
                          .arg(names.join(QLatin1Char(','))));
        // Returns false for Key_A and true for every other key.
        return event.key() != Qt::Key_A;
    }

    QStringList keyLog;
};

} // namespace enginetest
