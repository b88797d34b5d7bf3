#include "games/fine_stimulation/components/blinking_point.h"

#include "engine/rendering/paint_scope.h"

#include <QPainter>

namespace fine_stimulation {
namespace {

pyrix::CircleComponent::Options pointShape(const pyrix::Vec2& centre)
{
    return {.radius = BlinkingPoint::kRadius,
            .position = centre,
            .paint = pyrix::Paint(QColor::fromRgba(BlinkingPoint::kFill)),
            .anchor = pyrix::Anchor::center};
}

} // namespace

BlinkingPoint::BlinkingPoint(const pyrix::Vec2& centre, bool isDemo, int lastBlink)
    : CircleComponent(pointShape(centre)),
      isDemo(isDemo),
      outlinePaint(pyrix::Paint::stroke(Qt::white, 1)),
      lastBlink_(lastBlink)
{
}

std::optional<QFuture<void>> BlinkingPoint::onLoad()
{
    auto loading = CircleComponent::onLoad();
    if (!isDemo)
        startBlinking();
    return loading;
}

void BlinkingPoint::startBlinking() { blinkTimer.emplace(kBlinkSec, [this] { blink(); }, true); }

void BlinkingPoint::blink()
{
    visible = !visible;
    if (visible)
        return;
    ++blinkCount;
    if (blinkCount > lastBlink_)
        blinkedOut();
}

void BlinkingPoint::update(double dt)
{
    if (isDemo || isPaused)
        return;
    if (blinkTimer)
        blinkTimer->update(dt);
    paint().setColor(visible ? QColor::fromRgba(kFill) : QColor(Qt::transparent));
    outlinePaint.setColor(visible ? QColor(Qt::white) : QColor(Qt::transparent));
}

void BlinkingPoint::render(QPainter& canvas)
{
    // In the dark phase both paints are clear: nothing to draw.
    if (paint().color().alpha() == 0 && outlinePaint.color().alpha() == 0)
        return;
    CircleComponent::render(canvas);
    const pyrix::PaintScope scope(canvas, outlinePaint);
    canvas.drawEllipse(center().toOffset(), kRadius, kRadius);
}

void BlinkingPoint::pause()
{
    if (isDemo)
        return;
    isPaused = true;
    // A point paused before it has loaded has no blink timer yet.
    if (blinkTimer)
        blinkTimer->stop();
}

void BlinkingPoint::resume()
{
    if (!isDemo && !isPaused)
        return;
    isPaused = false;
    if (isDemo)
        return;
    // The running half second is dropped; the phase and the count stay. Before
    // the load there is nothing to restart: the load starts the blinking.
    if (blinkTimer)
        startBlinking();
}

void BlinkingPoint::removeFromParent()
{
    if (!isDemo && blinkTimer)
        blinkTimer->stop();
    CircleComponent::removeFromParent();
}

} // namespace fine_stimulation
