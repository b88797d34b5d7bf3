/*
 * Drives one animal through three states. While alive, it counts play time and runs away after the
 * patience time. While escaping, it moves, shrinks and fades, then removes itself and calls
 * onEscaped. While vanishing, it shrinks, fades and removes itself. Nothing advances while the
 * game is not playing. Every frame the picture is stretched over its box, scaled about its centre
 * and tinted red or blue by the game's flash phase and its own settings record.
 */
#include "games/binocular_vision/simultaneously_view/animal_frame/components/animal_component.h"

#include "engine/rendering/color_filter.h"
#include "games/binocular_vision/simultaneously_view/animal_frame/animal_frame_game.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace animal_frame {

AnimalComponent::AnimalComponent(const QString& imagePath, std::shared_ptr<const SVBean> bean,
                                 std::function<void()> onEscaped, const pyrix::Vec2& position, const pyrix::Vec2& size)
    : FlashComponentMixin(position, size), imagePath(imagePath),
      image(imagePath, QStringLiteral("图片加载失败: ")), onEscaped(std::move(onEscaped)), bean(std::move(bean))
{
}

pyrix::Vec2 AnimalComponent::centre() const { return pyrix::Vec2(position()) + pyrix::Vec2(size()) / 2; }

bool AnimalComponent::isRed() const
{
    // With no record or no flash mode the animal is not alternating, so it is red while the game's
    // phase is false.
    const bool alternate = bean && bean->flashMode && *bean->flashMode == FlashMode::alternate;
    const bool phase = game().flashPhase;
    return alternate ? phase : !phase;
}

void AnimalComponent::startEscape()
{
    isEscaping = true;
    // The angle is uniform over the full turn, from the game's generator, and the speed in that
    // direction is 800 px/s.
    const double angle = game().unitRandom() * 2 * std::numbers::pi;
    escapeVelocity = pyrix::Vec2(std::cos(angle), std::sin(angle)) * kEscapeSpeed;
}

void AnimalComponent::update(double dt)
{
    if (!game().isPlaying)
        return;
    // Vanishing is checked first, so an animal framed while it was escaping only vanishes.
    if (isVanishing) {
        // Scale and opacity fall together from 1 to 0 over kVanishSeconds; for example, at 60 fps
        // each frame takes about 0.056 off.
        vanishScale = std::clamp(vanishScale - dt / kVanishSeconds, 0.0, 1.0);
        vanishOpacity = std::clamp(vanishOpacity - dt / kVanishSeconds, 0.0, 1.0);
        if (vanishScale <= 0 || vanishOpacity <= 0)
            removeFromParent();
    } else if (isEscaping) {
        position() += escapeVelocity * dt;
        // Over the 0.5 s escape the animal travels 400 px.
        escapeScale = std::clamp(escapeScale - dt / kEscapeSeconds, 0.0, 1.0);
        escapeOpacity = std::clamp(escapeOpacity - dt / kEscapeSeconds, 0.0, 1.0);
        if (escapeScale <= 0 || escapeOpacity <= 0) {
            // The callback puts up the next animal, which takes this one out of the tree.
            auto escaped = onEscaped;
            removeFromParent();
            if (escaped)
                escaped();
        }
    } else {
        aliveTime += dt;
        // Five seconds of play without being framed start an escape.
        if (aliveTime >= kPatienceSeconds)
            startEscape();
    }
}

void AnimalComponent::render(QPainter& canvas)
{
    // A picture that failed to load draws nothing.
    if (!image.isLoaded())
        return;
    // The escape values are used whenever escaping is set, even if vanishing is set too.
    const double s = isEscaping ? escapeScale : vanishScale;
    const double o = isEscaping ? escapeOpacity : vanishOpacity;
    const double w = size().x();
    const double h = size().y();
    // Multiplied onto a clear layer, the tinted picture keeps its own colour:
    // over the frame's outline it would otherwise come out black. Drawing it
    // over the canvas at opacity o gives the same pixels without the layer.
    const pyrix::Paint& tint = isRed() ? redPaint : bluePaint;
    picturePaint_.setColorFilter(tint.colorFilter());
    QColor color = tint.color();
    color.setAlphaF(float(o));
    picturePaint_.setColor(color);
    picturePaint_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The transform is saved and restored so the centre scaling does not affect later drawing.
    const QTransform previous = canvas.transform();
    // This scales about the box's centre; for example, s = 0.5 on an 80 px box draws a 40 px
    // picture from 20 to 60.
    canvas.translate(w / 2, h / 2);
    canvas.scale(s, s);
    canvas.translate(-w / 2, -h / 2);
    image.draw(canvas, QRectF(0, 0, w, h), picturePaint_, simultaneously_view::PictureFit::stretch);
    canvas.setTransform(previous);
}

} // namespace animal_frame
