#include "games/kit/base_game_state.h"

#include "games/kit/overlay_host.h"

BaseGameState::BaseGameState(QWidget* parent) : QWidget(parent)
{
    connect(&overlay_, &OverlaySlot::changed, this, &BaseGameState::onOverlayChanged);
}

BaseGameState::~BaseGameState()
{
    // The card and its host are children and go with this widget; nothing may
    // react to that any more.
    disconnect(&overlay_, nullptr, this, nullptr);
}

OverlayHost* BaseGameState::overlayWidget()
{
    if (!overlayWidget_) {
        overlayWidget_ = new OverlayHost(&overlay_, this);
        overlayWidget_->setGeometry(overlay_.isEmpty() ? QRect() : rect());
    }
    return overlayWidget_;
}

void BaseGameState::resizeEvent(QResizeEvent*)
{
    if (overlayWidget_ && overlayWidget_->parentWidget() == this && !overlay_.isEmpty())
        overlayWidget_->setGeometry(rect());
}

void BaseGameState::onOverlayChanged(QWidget* view)
{
    if (view) {
        overlayWidget(); // a card set before the screen asked for its host is still shown
        return;
    }
    if (focusAfterOverlay_ && focusAfterOverlay_->isVisible())
        focusAfterOverlay_->setFocus(Qt::OtherFocusReason);
}
