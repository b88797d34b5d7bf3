#include "games/kit/overlay_slot.h"

OverlaySlot::OverlaySlot(QObject* parent) : QObject(parent) {}

OverlaySlot::~OverlaySlot()
{
    // A view shown by a host is deleted with the host; one never shown is ours.
    if (value_ && !value_->parent())
        delete value_.data();
}

void OverlaySlot::setValue(QWidget* view)
{
    if (view == value_)
        return;
    if (QWidget* old = value_.data()) {
        disconnect(old, &QObject::destroyed, this, nullptr);
        old->hide();
        old->deleteLater();
    }
    value_ = view;
    if (view)
        connect(view, &QObject::destroyed, this, &OverlaySlot::onValueDestroyed);
    Q_EMIT changed(view);
}

void OverlaySlot::onValueDestroyed()
{
    // Deleted by someone else (its host went): the slot is empty now.
    value_ = nullptr;
    Q_EMIT changed(nullptr);
}
