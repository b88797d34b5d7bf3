#pragma once

// A game screen (first of all a simultaneous-perception one) in a real window with the navigator that
// holds its dialogs and a sound service that records what it is asked to play.
// The frame loop is stopped once the game is in: frames come only when the
// test asks, and the test moves time itself through the game's update(dt).

#include "common/widget/loading_overlay.h"
#include "common/widget/navigator.h"
#include "engine/game/game_loop.h"
#include "engine/game/game_render_box.h"
#include "engine/widget/game_widget.h"
#include "game_audio/game_sound_interface.h"
#include "kit/recording_sound.h"
#include "games/binocular_vision/simultaneously_view/components/sv_game_screen.h"
#include "kit/window_click.h"
#include "widgets/alert_card.h"

#include <QLabel>
#include <QStringList>
#include <QtTest>

namespace svtest {

using RecordingSound = kittest::RecordingSound;

inline bool hasLabel(const QWidget* root, const QString& text)
{
    for (const QLabel* label : root->findChildren<QLabel*>())
        if (label->text() == text)
            return true;
    return false;
}

// The window of the program in small: a navigator with a page under the screen.
struct ScreenWindow {
    explicit ScreenWindow(QSize size = {1280, 720})
    {
        window.resize(size);
        navigator = new Navigator(&window);
        navigator->setGeometry(window.rect());
        overlay = new LoadingOverlay(&window);
        overlay->setGeometry(window.rect());
        overlay->raise();
        LoadingOverlay::setRoot(overlay);
        navigator->push(new QWidget);
    }
    ~ScreenWindow() { LoadingOverlay::setRoot(nullptr); }

    simultaneously_view::ScreenServices services()
    {
        return {.sound = &sound, .clock = [] { return qint64(1'000'000); }};
    }

    // Pushes the screen and waits until its game has loaded and taken its first frames.
    template <typename Screen>
    bool show(const QPointer<Screen>& shown)
    {
        return show(shown.data());
    }
    // Any screen with a gameView(): the simultaneous-perception ones and the kit's frames.
    template <typename Screen>
    bool show(Screen* shown)
    {
        screen = shown;
        view = shown->gameView();
        navigator->push(shown);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        if (!QTest::qWaitFor([shown] { return shown->gameView()->renderBox() != nullptr; }))
            return false;
        shown->gameView()->renderBox()->stopLoop();
        // The game mounts, then the tap dispatcher it brought.
        frame();
        frame();
        return true;
    }
    // One frame of the game view, with no time passing.
    void frame() { view->renderBox()->gameLoopCallback(0); }

    // The open alert card holding `text`, or null.
    AlertCard* card(const QString& text) const
    {
        for (AlertCard* card : window.findChildren<AlertCard*>())
            if (card->isVisible() && navigator->holds(card) && hasLabel(card, text))
                return card;
        return nullptr;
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
    // A real click at a point of the game's canvas; no frame passes.
    void clickCanvas(QPointF point)
    {
        kittest::clickWindowAt(&window, view->mapTo(&window, point.toPoint()));
    }

    QWidget window;
    Navigator* navigator;
    LoadingOverlay* overlay;
    RecordingSound sound;
    QWidget* screen = nullptr;
    pyrix::GameWidget* view = nullptr;
};

} // namespace svtest
