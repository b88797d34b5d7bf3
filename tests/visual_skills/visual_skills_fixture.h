#pragma once

// A visual-skills screen in the test kit's window, built with the window's
// services: the recording sound, a clock that moves only when the test moves
// it, and a seed when the test gives one. Frames come only from the test, and
// the game's delays wait on a manual clock that advance() moves together with
// the window's clock, so no test reads the machine's time.

#include "games/kit/game_screen_frame.h"
#include "support/screen_window.h"

#include <optional>

namespace vstest {

using kittest::hasLabel;
using kittest::RecordingSound;
using kittest::renderGame;
// For a screen the test builds itself.
using ScreenWindow = kittest::GameScreenWindow<GameScreenFrame>;

enum class Timers {
    // The game's delays run only through advance().
    manual,
    // On the event loop's own timers: for the tests that close a page with
    // work still pending, which must then never run.
    eventLoop,
};

// Whether the game of `Screen` has delays of its own (some run on frames only).
template <typename Screen>
concept HasGameTimers = requires(Screen& screen) { screen.game().timers(); };

template <typename Screen>
struct Played : kittest::Played<Screen> {
    explicit Played(QSize size = {1280, 720}) : kittest::Played<Screen>(size) {}

    // The screen made but not yet shown.
    Screen* build(std::optional<quint32> seed = std::nullopt, Timers timers = Timers::manual)
    {
        this->screen = new Screen(this->window.services(seed));
        if constexpr (HasGameTimers<Screen>)
            if (timers == Timers::manual)
                this->screen->game().timers().useManualClock();
        return this->screen.data();
    }
    // Shows the screen build() made, until its game has taken its first frames.
    bool show() { return this->window.show(this->screen.data()); }
    bool open(std::optional<quint32> seed = std::nullopt, Timers timers = Timers::manual)
    {
        build(seed, timers);
        return show();
    }

    auto& game() const { return this->screen->game(); }
    QStringList& played() { return this->window.sound.played; }

    // Time passing: the game's delays and the window's clock move on together.
    void advance(int ms)
    {
        this->window.advanceClock(ms);
        if constexpr (HasGameTimers<Screen>)
            game().timers().advance(ms);
    }
    void step(double dt) { game().update(dt); }
    // Updates of `dt` seconds for `seconds`, with the delays and the clock along.
    void run(double seconds, double dt = 1.0 / 60)
    {
        for (double t = 0; t < seconds - 1e-9; t += dt) {
            game().update(dt);
            advance(qRound(dt * 1000));
        }
    }

    QPoint inWindow(QPointF canvasPoint) const { return this->window.inWindow(canvasPoint); }
    void press(QPointF at) { this->window.pressAt(at); }
    void release(QPointF at) { this->window.releaseAt(at); }
    void click(QPointF at) { this->window.clickCanvas(at); }
    void hover(QPointF at) { this->window.moveTo(at); }
    void drag(QPointF from, QPointF to, int steps = 5) { this->window.drag(from, to, steps); }

    // The card in the screen's overlay slot.
    OverlayMessage* card() const { return this->window.slotCard(); }
    bool pressCard(const QString& text) { return this->window.pressSlot(text); }
    QStringList cardButtons() const { return this->window.slotButtons(); }

    QImage render() const { return kittest::renderGame(game()); }
};

} // namespace vstest
