/*
 * Draws an animated on/off switch in a 52 by 32 design space scaled by `scale`. The drawing
 * follows position_, which a 150 ms animation moves between 0 (off) and 1 (on), so track colour,
 * outline, thumb size and place all follow it. A left press released over the switch while nothing
 * covers it flips the state and emits toggled; setChecked alone animates without emitting.
 */
#include "common/widget/toggle_switch.h"

#include "common/widget/tap_detector.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <cmath>

namespace {
const QColor kOnTrack(0x41, 0x5F, 0x91);
const QColor kOffTrack(0xE0, 0xE2, 0xEC);
const QColor kOutline(0x74, 0x77, 0x7F);
} // namespace

ToggleSwitch::ToggleSwitch(bool checked, double scale, QWidget* parent)
    : QWidget(parent), checked_(checked), scale_(scale), position_(checked ? 1 : 0),
      animation_(new QVariantAnimation(this))
{
    setFixedSize(sizeFor(scale));
    setCursor(Qt::PointingHandCursor);
    animation_->setDuration(150);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        position_ = value.toDouble();
        update();
    });
}

// Scale 1.5 gives 78 by 48.
QSize ToggleSwitch::sizeFor(double scale) { return {int(std::lround(52 * scale)), int(std::lround(32 * scale))}; }

QSize ToggleSwitch::sizeHint() const { return sizeFor(scale_); }

void ToggleSwitch::setChecked(bool checked)
{
    if (checked == checked_)
        return;
    checked_ = checked;
    // Starting from the current position lets a reversal mid-way turn back from where the thumb
    // is.
    animation_->stop();
    animation_->setStartValue(position_);
    animation_->setEndValue(checked ? 1.0 : 0.0);
    animation_->start();
}

void ToggleSwitch::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    pressed_ = true;
}

void ToggleSwitch::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool tapped = pressed_ && isTopmostAt(this, event->position().toPoint());
    pressed_ = false;
    if (!tapped)
        return;
    // The state is set before the signal, so a listener reads the new value.
    setChecked(!checked_);
    Q_EMIT toggled(checked_);
}

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale_, scale_);
    // Inset by 1 so the 2-unit outline stays inside the 52 by 32 box.
    const QRectF track(1, 1, 50, 30);
    const double p = position_;
    auto mix = [p](const QColor& a, const QColor& b) {
        return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * p),
                                float(a.greenF() + (b.greenF() - a.greenF()) * p),
                                float(a.blueF() + (b.blueF() - a.blueF()) * p));
    };
    painter.setPen(p < 0.5 ? QPen(kOutline, 2) : Qt::NoPen);
    painter.setBrush(mix(kOffTrack, kOnTrack));
    painter.drawRoundedRect(track, 15, 15);
    // The thumb grows as it moves over to the on side, as material switches do.
    const double radius = 8 + 4 * p;
    // At p 0 the thumb has radius 8 at x 16; at p 1, radius 12 at x 36, reaching 48 of the track's
    // 51.
    const QPointF centre(16 + 20 * p, 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(p < 0.5 ? kOutline : QColor(Qt::white));
    painter.drawEllipse(centre, radius, radius);
}
