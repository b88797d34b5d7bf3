#pragma once

// A visual-skills screen in the test kit's window (kittest::Played): built
// with the window's services (the recording sound, a clock that moves only
// when the test moves it, and a seed when the test gives one), its game's
// delays on the manual clock that advance() moves with the window's clock.
// Frames come only from the test, so no test reads the machine's time. This
// adds only the family's own helpers.

#include "games/kit/game_screen_frame.h"
#include "support/screen_window.h"

namespace visualskillstest {

using kittest::GameTimersClock;
using kittest::hasLabel;
using kittest::RecordingSound;
using kittest::renderGame;
// For a screen the test builds itself.
using ScreenWindow = kittest::GameScreenWindow<GameScreenFrame>;

template <typename Screen>
struct Played : kittest::Played<Screen> {
    explicit Played(QSize size = {1280, 720}) : kittest::Played<Screen>(size) {}

    QStringList& played() { return this->window.sound.played; }

    void step(double dt) { this->game().update(dt); }
    // Updates of `dt` seconds for `seconds`, with the delays and the clock along.
    void run(double seconds, double dt = 1.0 / 60)
    {
        for (double t = 0; t < seconds - 1e-9; t += dt) {
            this->game().update(dt);
            this->advance(qRound(dt * 1000));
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

    QImage render() const { return kittest::renderGame(this->game()); }
};

} // namespace visualskillstest
