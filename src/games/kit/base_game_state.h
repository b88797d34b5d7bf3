#pragma once

#include "games/kit/overlay_slot.h"

#include <QPointer>
#include <QWidget>

class OverlayHost;

// The base of the game screens: one overlay slot for the tutorial, result and
// game-over cards, shown above everything else on the screen.
//
//   overlay().setValue(new OverlayMessage({.title = "结果", ...}));   // show a card
//   overlay().clear();                                               // and take it away
//
// The card is shown by overlayWidget(), which covers the whole screen and stays
// the top layer while a card is shown; with no card it is hidden, so the game
// view gets every pointer event. When a card goes, the keyboard focus goes back
// to the view given to setFocusAfterOverlay (the game view), or the arrow keys
// would stay with nothing.
class BaseGameState : public QWidget {
    Q_OBJECT
public:
    explicit BaseGameState(QWidget* parent = nullptr);
    ~BaseGameState() override;

    OverlaySlot& overlay() { return overlay_; }
    const OverlaySlot& overlay() const { return overlay_; }
    // The view of the slot, made on first use as a child of this screen.
    OverlayHost* overlayWidget();

    void setFocusAfterOverlay(QWidget* view) { focusAfterOverlay_ = view; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void onOverlayChanged(QWidget* view);

    OverlaySlot overlay_;
    OverlayHost* overlayWidget_ = nullptr;
    QPointer<QWidget> focusAfterOverlay_;
};
