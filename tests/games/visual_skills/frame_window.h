#pragma once

// A visual-skills screen in a real window with the navigator that holds its
// dialogs and a sound service that records. The frame loop is stopped once the
// game is in: frames come only when the test asks, each with the dt it gives.

#include "engine/game/game_render_box.h"
#include "engine/widget/game_widget.h"
#include "games/game_screen_frame.h"
#include "kit/recording_sound.h"
#include "games/screen_root.h"
#include "kit/window_click.h"
#include "widgets/alert_card.h"
#include "widgets/overlay_message.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QtTest>

namespace vstest {

using screentest::hasLabel;

struct ScreenWindow : screentest::Root {
    explicit ScreenWindow(QSize size = {1280, 720}) : Root(size) {}

    // Pushes the screen and waits until its game has loaded and taken its first frames.
    bool show(GameScreenFrame* shown)
    {
        screen = shown;
        if (!Root::show(shown))
            return false;
        if (!QTest::qWaitFor([shown] { return shown->gameView()->renderBox() != nullptr; }))
            return false;
        shown->gameView()->renderBox()->stopLoop();
        // The game mounts, then the tap dispatcher it brought.
        frame();
        frame();
        return true;
    }
    // One frame of the game view.
    void frame(double dt = 0) { screen->gameView()->renderBox()->gameLoopCallback(dt); }
    void frames(int count, double dt = 1.0 / 60) { for (int i = 0; i < count; ++i) frame(dt); }
    // The window resized, the way the program's window is.
    void resize(QSize size)
    {
        window.resize(size);
        navigator->setGeometry(window.rect());
        overlay->setGeometry(window.rect());
        QTest::qWait(0);
        QCoreApplication::processEvents();
        frame();
    }

    QStringList buttonsOf(const QString& text) const
    {
        QStringList texts;
        if (AlertCard* open = card(text))
            for (QWidget* action : open->actionButtons())
                for (const QLabel* label : action->findChildren<QLabel*>())
                    texts << label->text();
        return texts;
    }
    // Presses the button of the open card holding `text` that reads `button`.
    bool press(const QString& text, const QString& button)
    {
        AlertCard* open = card(text);
        if (!open)
            return false;
        for (QWidget* action : open->actionButtons()) {
            if (hasLabel(action, button)) {
                kittest::clickCentreOf(action);
                return true;
            }
        }
        return false;
    }
    // The result card in the screen's overlay slot, or null.
    OverlayMessage* resultCard() const { return qobject_cast<OverlayMessage*>(screen->overlay().value()); }
    bool pressResult(const QString& button)
    {
        OverlayMessage* open = resultCard();
        if (!open)
            return false;
        for (QWidget* action : open->buttons())
            if (hasLabel(action, button)) {
                kittest::clickCentreOf(action);
                return true;
            }
        return false;
    }
    // A real click at a point of the game's canvas; no frame passes.
    void clickCanvas(QPointF point)
    {
        QWidget* view = screen->gameView();
        kittest::clickWindowAt(&window, view->mapTo(&window, point.toPoint()));
    }
    // The game as the view paints it now.
    QImage grab() const { return screen->gameView()->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

    kittest::RecordingSound sound;
    GameScreenFrame* screen = nullptr;
};

// The game drawn into a picture of its canvas size, without the view.
inline QImage render(pyrix::PyrixGame& game)
{
    const pyrix::Vec2 size = game.size();
    QImage image(int(size.x()), int(size.y()), QImage::Format_ARGB32_Premultiplied);
    image.fill(game.backgroundColor());
    QPainter painter(&image);
    game.render(painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace vstest
