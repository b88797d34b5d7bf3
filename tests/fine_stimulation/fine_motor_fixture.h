#pragma once

// A fine-motor screen in a real window with a sound service that records what
// it is asked to play. The frame loop is stopped once the game is in: frames
// come only when the test asks, and the test moves time itself. Pointer input
// goes through the window as a person's does.

#include "engine/game/game_render_box.h"
#include "engine/widget/game_widget.h"
#include "games/overlay_slot.h"
#include "kit/recording_sound.h"
#include "kit/window_click.h"
#include "widgets/overlay_message.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>
#include <QtTest>

namespace finetest {

template <typename Screen>
struct ScreenWindow {
    explicit ScreenWindow(QSize size = {1280, 720})
    {
        window.resize(size);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
    }

    // Shows the screen and waits until its game has loaded and taken its first frames.
    bool show(Screen* shown)
    {
        screen = shown;
        window.layout()->addWidget(shown);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        if (!QTest::qWaitFor([shown] { return shown->gameView()->renderBox() != nullptr; }))
            return false;
        shown->gameView()->renderBox()->stopLoop();
        // The game mounts, then what it added in its load.
        frame();
        frame();
        return true;
    }
    pyrix::GameRenderBox& box() const { return *screen->gameView()->renderBox(); }
    void frame(double dt = 0) { box().gameLoopCallback(dt); }
    // Time in frames of a quarter second, which add up to whole seconds exactly.
    void advance(double seconds)
    {
        for (int i = 0; i < int(seconds * 4 + 0.5); ++i)
            frame(0.25);
    }

    QPoint inWindow(QPointF canvas) const { return screen->gameView()->mapTo(&window, canvas.toPoint()); }
    QWindow* handle() const { return window.windowHandle(); }
    void press(QPointF at) { QTest::mousePress(handle(), Qt::LeftButton, {}, inWindow(at)); }
    void move(QPointF to) { QTest::mouseMove(handle(), inWindow(to)); }
    void release(QPointF at) { QTest::mouseRelease(handle(), Qt::LeftButton, {}, inWindow(at)); }
    void click(QPointF at) { kittest::clickWindowAt(&window, inWindow(at)); }
    // A press, moves in steps and a release at `to`, a frame after each.
    void drag(QPointF from, QPointF to, int steps = 6)
    {
        press(from);
        frame();
        for (int i = 1; i <= steps; ++i) {
            move(from + (to - from) * double(i) / steps);
            frame();
        }
        release(to);
        frame();
    }

    // The card in the overlay slot, or null.
    OverlayMessage* card() const { return qobject_cast<OverlayMessage*>(screen->overlay().value()); }
    QStringList cardButtons() const
    {
        QStringList texts;
        if (OverlayMessage* shown = card())
            for (QWidget* button : shown->buttons())
                for (QLabel* label : button->findChildren<QLabel*>())
                    texts << label->text();
        return texts;
    }
    bool pressCardButton(const QString& text)
    {
        OverlayMessage* shown = card();
        if (!shown)
            return false;
        for (QWidget* button : shown->buttons())
            for (QLabel* label : button->findChildren<QLabel*>())
                if (label->text() == text) {
                    kittest::clickCentreOf(button);
                    // The card goes later; let it.
                    QCoreApplication::processEvents();
                    return true;
                }
        return false;
    }

    // The game view's picture as the screen paints it.
    QImage picture() const
    {
        QImage image(screen->gameView()->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        box().paint(painter);
        return image;
    }

    QWidget window;
    kittest::RecordingSound sound;
    QPointer<Screen> screen;
};

} // namespace finetest
