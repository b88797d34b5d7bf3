#pragma once

// A visual-skills screen in a real window with the navigator that holds its
// dialogs and a sound service that records what it is asked to play. The
// frame loop is stopped once the game is in: frames come only when the test
// asks, and the test moves time through the game's update(dt).

#include "common/widget/loading_overlay.h"
#include "common/widget/navigator.h"
#include "engine/game/game_render_box.h"
#include "engine/widget/game_widget.h"
#include "games/game_screen_frame.h"
#include "kit/recording_sound.h"
#include "kit/window_click.h"
#include "widgets/alert_card.h"
#include "widgets/overlay_message.h"

#include <QLabel>
#include <QtTest>

namespace vstest {

inline bool hasLabel(const QWidget* root, const QString& text)
{
    for (const QLabel* label : root->findChildren<QLabel*>())
        if (label->text() == text)
            return true;
    return false;
}

// The window of the program in small. At 1200 × 750 the layouts of the
// tables fall on whole pixels, so real clicks can hit their edges exactly.
struct PlayedWindow {
    explicit PlayedWindow(QSize size = {1200, 750})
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
    ~PlayedWindow() { LoadingOverlay::setRoot(nullptr); }

    // Pushes the screen and waits until its game has loaded and taken its first frames.
    bool show(GameScreenFrame* shown)
    {
        screen = shown;
        navigator->push(shown);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        if (!QTest::qWaitFor([shown] { return shown->gameView()->renderBox() != nullptr; }))
            return false;
        shown->gameView()->renderBox()->stopLoop();
        // The game mounts, then the input dispatchers it brought.
        frame();
        frame();
        return true;
    }
    // One frame of the game view: update by `dt`, then the tree's changes land.
    void frame(double dt = 0) { screen->gameView()->renderBox()->gameLoopCallback(dt); }

    // The open alert card holding `text`, or null.
    AlertCard* card(const QString& text) const
    {
        for (AlertCard* card : window.findChildren<AlertCard*>())
            if (card->isVisible() && navigator->holds(card) && hasLabel(card, text))
                return card;
        return nullptr;
    }
    QStringList buttonsOf(AlertCard* open) const
    {
        QStringList texts;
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
    // The card in the screen's overlay slot, or null.
    OverlayMessage* slotCard() const { return qobject_cast<OverlayMessage*>(screen->overlay().value()); }
    QStringList slotButtons() const
    {
        QStringList texts;
        if (OverlayMessage* shown = slotCard())
            for (QWidget* button : shown->buttons())
                for (const QLabel* label : button->findChildren<QLabel*>())
                    texts << label->text();
        return texts;
    }
    bool pressSlot(const QString& button)
    {
        OverlayMessage* shown = slotCard();
        if (!shown)
            return false;
        for (QWidget* action : shown->buttons()) {
            if (hasLabel(action, button)) {
                kittest::clickCentreOf(action);
                return true;
            }
        }
        return false;
    }

    QPoint windowPoint(QPointF canvas) const
    {
        return screen->gameView()->mapTo(&window, canvas.toPoint());
    }
    // A real click at a point of the game's canvas; no frame passes.
    void clickCanvas(QPointF point) { kittest::clickWindowAt(&window, windowPoint(point)); }
    void pressAt(QPointF point) { QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, windowPoint(point)); }
    void moveTo(QPointF point) { QTest::mouseMove(window.windowHandle(), windowPoint(point)); }
    void releaseAt(QPointF point)
    {
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, windowPoint(point));
    }

    QWidget window;
    Navigator* navigator;
    LoadingOverlay* overlay;
    kittest::RecordingSound sound;
    GameScreenFrame* screen = nullptr;
};

} // namespace vstest
