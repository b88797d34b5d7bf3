#pragma once

// A fine-motor screen in a real window with the navigator that holds its
// dialogs. The frame loop is stopped once the game is in: frames come only
// when the test asks, each moving the engine's time by the step it is given.

#include "engine/game/game_render_box.h"
#include "engine/widget/game_widget.h"
#include "games/game_screen_frame.h"
#include "games/screen_root.h"
#include "kit/recording_sound.h"
#include "kit/window_click.h"
#include "widgets/alert_card.h"
#include "widgets/overlay_message.h"

#include <QLabel>
#include <QPointer>
#include <QtTest>
#include <cmath>

namespace finetest {

using screentest::hasLabel;

struct ScreenWindow : screentest::Root {
    ScreenWindow() : Root({1280, 720}) {}

    // Pushes the screen and waits until its game is in and its first card is up.
    bool show(GameScreenFrame* shown)
    {
        screen = shown;
        if (!Root::show(shown))
            return false;
        if (!QTest::qWaitFor([shown] { return shown->gameView()->renderBox() != nullptr; }))
            return false;
        shown->gameView()->renderBox()->stopLoop();
        // The game mounts, then the input dispatcher it brought.
        frame();
        frame();
        return QTest::qWaitFor([this] { return card() != nullptr; });
    }
    void frame(double dt = 0) { screen->gameView()->renderBox()->gameLoopCallback(dt); }
    // `seconds` of engine time in frames of `step`.
    void run(double seconds, double step = 0.05)
    {
        const int frames = int(std::lround(seconds / step));
        for (int i = 0; i < frames; ++i)
            frame(step);
    }

    // The card in the screen's overlay slot, or null.
    OverlayMessage* card() const
    {
        auto* message = qobject_cast<OverlayMessage*>(screen->overlay().value());
        return message && message->isVisible() ? message : nullptr;
    }
    QStringList cardButtons() const
    {
        QStringList texts;
        if (OverlayMessage* open = card())
            for (QWidget* button : open->buttons())
                for (const QLabel* label : button->findChildren<QLabel*>())
                    texts << label->text();
        return texts;
    }
    // Presses the card's button that reads `text`.
    bool pressCard(const QString& text)
    {
        OverlayMessage* open = card();
        if (!open)
            return false;
        for (QWidget* button : open->buttons())
            if (hasLabel(button, text)) {
                kittest::clickCentreOf(button);
                return QTest::qWaitFor([this] { return card() == nullptr; }) || card() != open;
            }
        return false;
    }
    // The open alert card holding `text`, or null.
    AlertCard* alert(const QString& text) const { return Root::card(text); }

    QPoint inWindow(QPointF canvas) const { return screen->gameView()->mapTo(&window, canvas.toPoint()); }
    // A real click at a point of the game's canvas; no frame passes.
    void click(QPointF canvas) { kittest::clickWindowAt(&window, inWindow(canvas)); }
    void press(QPointF canvas) { QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, inWindow(canvas)); }
    void move(QPointF canvas) { QTest::mouseMove(window.windowHandle(), inWindow(canvas)); }
    void release(QPointF canvas)
    {
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, inWindow(canvas));
    }
    void drag(QPointF from, QPointF to, int steps = 4)
    {
        press(from);
        for (int i = 1; i <= steps; ++i)
            move(from + (to - from) * i / steps);
        release(to);
    }

    kittest::RecordingSound sound;
    GameScreenFrame* screen = nullptr;
};

} // namespace finetest
