#pragma once

// A visual-skills screen in the program's small window (navigator, loading
// layer) with a recording sound service; its game's timers run on a manual
// clock and its frames come only from the test, which moves time itself.

#include "../sv_fixture.h"
#include "engine/game/pyrix_game.h"
#include "widgets/overlay_message.h"

#include <QPainter>
#include <QWindow>

namespace vstest {

using svtest::hasLabel;
using svtest::RecordingSound;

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

    QPoint inWindow(QPointF canvasPoint) const
    {
        return screen->gameView()->mapTo(&window.window, canvasPoint.toPoint());
    }
    void press(QPointF at) { QTest::mousePress(window.window.windowHandle(), Qt::LeftButton, {}, inWindow(at)); }
    void release(QPointF at) { QTest::mouseRelease(window.window.windowHandle(), Qt::LeftButton, {}, inWindow(at)); }
    void click(QPointF at) { window.clickCanvas(at); }
    void hover(QPointF at) { QTest::mouseMove(window.window.windowHandle(), inWindow(at)); }
    // A press, a walk in small steps and a release, as a hand drags.
    void drag(QPointF from, QPointF to, int steps = 5)
    {
        press(from);
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(window.window.windowHandle(), inWindow(from + (to - from) * i / steps));
        release(to);
    }

    // The card in the screen's overlay slot, or null.
    OverlayMessage* card() const { return qobject_cast<OverlayMessage*>(screen->overlay().value()); }
    // Presses the card's button that reads `text`.
    bool pressCard(const QString& text)
    {
        OverlayMessage* shown = card();
        if (!shown)
            return false;
        for (QWidget* button : shown->buttons()) {
            if (hasLabel(button, text)) {
                kittest::clickCentreOf(button);
                return true;
            }
        }
        return false;
    }
    QStringList cardButtons() const
    {
        QStringList texts;
        if (OverlayMessage* shown = card())
            for (QWidget* button : shown->buttons())
                for (const QLabel* label : button->findChildren<QLabel*>())
                    texts << label->text();
        return texts;
    }

    QImage render() const
    {
        QImage frame(screen->gameView()->size(), QImage::Format_ARGB32_Premultiplied);
        frame.fill(game().backgroundColor());
        QPainter painter(&frame);
        game().render(painter);
        return frame;
    }

    svtest::ScreenWindow window;
    Screen* screen = nullptr;
};

} // namespace vstest
