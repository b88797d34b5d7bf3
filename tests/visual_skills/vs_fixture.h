#pragma once

// A visual-skills screen in the test kit's window with a recording sound
// service; its game's timers run on a manual clock and its frames come only
// from the test, which moves time itself.

#include "support/screen_window.h"

namespace vstest {

using kittest::hasLabel;
using kittest::RecordingSound;

template <typename Screen>
struct Played {
    // `make` builds the screen with the recording sound.
    template <typename Make>
    explicit Played(Make make, QSize size = {1280, 720}) : window(size)
    {
        screen = make(&window.sound);
        screen->game().timers().useManualClock();
    }

    bool open() { return window.show(screen); }
    auto& game() const { return screen->game(); }
    QStringList& played() { return window.sound.played; }

    void step(double dt) { game().update(dt); }
    // Frames of `dt` seconds for `seconds`, moving the game's timers along.
    void run(double seconds, double dt = 1.0 / 60)
    {
        for (double t = 0; t < seconds - 1e-9; t += dt) {
            game().update(dt);
            game().timers().advance(qRound(dt * 1000));
        }
    }
    void advance(int ms) { game().timers().advance(ms); }

    QPoint inWindow(QPointF canvasPoint) const { return window.inWindow(canvasPoint); }
    void press(QPointF at) { window.pressAt(at); }
    void release(QPointF at) { window.releaseAt(at); }
    void click(QPointF at) { window.clickCanvas(at); }
    void hover(QPointF at) { window.moveTo(at); }
    void drag(QPointF from, QPointF to, int steps = 5) { window.drag(from, to, steps); }

    OverlayMessage* card() const { return window.slotCard(); }
    bool pressCard(const QString& text) { return window.pressSlot(text); }
    QStringList cardButtons() const { return window.slotButtons(); }

    QImage render() const { return kittest::renderGame(game()); }

    kittest::GameScreenWindow<Screen> window;
    Screen* screen = nullptr;
};

} // namespace vstest
