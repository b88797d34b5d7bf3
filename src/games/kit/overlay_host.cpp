#include "games/kit/overlay_host.h"

#include "games/kit/overlay_slot.h"

OverlayHost::OverlayHost(OverlaySlot* slot, QWidget* parent) : QWidget(parent), slot_(slot)
{
    connect(slot, &OverlaySlot::changed, this, &OverlayHost::rebuild);
    rebuild(slot->value());
}

OverlayHost::~OverlayHost()
{
    // The card dies with this view, and the slot reports that; by then this
    // object is only half there, so it must no longer be listening.
    if (slot_)
        disconnect(slot_, nullptr, this, nullptr);
}

void OverlayHost::rebuild(QWidget* view)
{
    current_ = view;
    if (!view) {
        hide();
        resize(0, 0);
        return;
    }
    if (view->parentWidget() != this)
        view->setParent(this);
    if (QWidget* above = parentWidget())
        setGeometry(above->rect());
    view->setGeometry(rect());
    view->show();
    show();
    raise();
}

void OverlayHost::resizeEvent(QResizeEvent*)
{
    if (current_)
        current_->setGeometry(rect());
}
