/*
 * Keeps the wire as a list of anchors plus a free tip: drags move the tip, wall passes append
 * anchors, and a failure starts a red-blue flash driven by update that ends by resetting the wire.
 * Render draws the anchored segments, the tip segment, the marker on the last anchor and the start
 * label.
 */
#include "games/fine_stimulation/wire_thread/components/wire.h"

#include "game_audio/game_sound_interface.h"
#include "games/fine_stimulation/wire_thread/components/end_zone.h"

#include <QPainter>

namespace wire_thread {
namespace {

constexpr double kLabelGap = 25;
constexpr int kLabelSize = 16;
constexpr QRgb kMarker = 0x992196F3;
// Frame times add up in binary fractions; a step is due once it is this close.
constexpr double kStepTolerance = 1e-9;

QFont labelFont()
{
    QFont font;
    font.setPixelSize(kLabelSize);
    font.setBold(true);
    return font;
}

} // namespace

Wire::Wire(const pyrix::Vec2& startPoint, double maxLength)
    : startPoint(startPoint), maxLength(maxLength), currentEnd(startPoint), color(QColor::fromRgba(blue)),
      label_(QStringLiteral("起点")), font_(labelFont())
{
    label_.setTextFormat(Qt::PlainText);
    label_.prepare(QTransform(), font_);
}

bool Wire::containsStartPoint(const pyrix::Vec2& point) const
{
    return point.distanceTo(lastAnchor()) < markerRadius;
}

void Wire::updatePosition(const pyrix::Vec2& point)
{
    const pyrix::Vec2 anchor = lastAnchor();
    pyrix::Vec2 tip = point;
    // Tip clamping: with the anchor at (700, 300) and maxLength 700, a point at (-100, 300) is
    // scaled back to (0, 300); a point right of the anchor is pulled to the anchor's x first.
    if (tip.x() > anchor.x())
        tip.setX(anchor.x());
    const double distance = tip.distanceTo(anchor);
    if (distance > maxLength)
        tip = anchor + (tip - anchor) * (maxLength / distance);
    currentEnd = tip;
}

void Wire::addSegment(const pyrix::Vec2& point)
{
    // The first anchor added also seeds the list with the start point, so the drawn segments begin
    // there.
    if (points.empty())
        points.push_back(startPoint);
    points.push_back(point);
}

bool Wire::reachedEnd() const { return currentEnd.x() < EndZone::stripWidth; }

void Wire::reset()
{
    points.clear();
    currentEnd = startPoint;
}

void Wire::showFailAnimation(GameSoundInterface& sound)
{
    sound.playFailedSound();
    color = QColor::fromRgba(red);
    flashElapsed_ = 0.0;
}

void Wire::update(double dt)
{
    if (!flashElapsed_)
        return;
    *flashElapsed_ += dt;
    // Step 0 is red, 1 blue, 2 red; step 3, from 0.3 s on, ends the flash and resets the wire. The
    // tolerance keeps a sum just under a boundary, such as three 1/30-s frames, from losing a
    // step.
    const int step = int((*flashElapsed_ + kStepTolerance) / flashStepSec);
    if (step >= 3) {
        flashElapsed_.reset();
        color = QColor::fromRgba(blue);
        reset();
        return;
    }
    color = QColor::fromRgba(step % 2 == 0 ? red : blue);
}

void Wire::render(QPainter& canvas)
{
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setPen(QPen(color, strokeWidth));
    for (size_t i = 1; i < points.size(); ++i)
        canvas.drawLine(points[i - 1].toOffset(), points[i].toOffset());
    const pyrix::Vec2& anchor = lastAnchor();
    canvas.drawLine(anchor.toOffset(), currentEnd.toOffset());
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(QColor::fromRgba(kMarker));
    canvas.drawEllipse(anchor.toOffset(), markerRadius, markerRadius);
    canvas.setPen(Qt::black);
    canvas.setFont(font_);
    const QSizeF labelSize = label_.size();
    canvas.drawStaticText(QPointF(startPoint.x() - labelSize.width() / 2, startPoint.y() + kLabelGap), label_);
}

} // namespace wire_thread
