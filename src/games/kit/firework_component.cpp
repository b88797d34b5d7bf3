/*
 * Builds a burst of coloured dots that fly out, fall and fade. FireworkEffect seeds its generator
 * and adds style.particleCount FireworkParticle children, each with a random direction, speed and
 * palette colour. Every update moves a particle, pulls it down and lowers its life, and it removes
 * itself at life 0. render blits a cached opaque dot when the paint and transform allow it;
 * otherwise it fills an ellipse through the paint.
 */
#include "games/kit/firework_component.h"

#include "engine/rendering/paint_scope.h"
#include "games/kit/device_pixels.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

FireworkParticle::FireworkParticle(const pyrix::Vec2& velocity, const QColor& color, const FireworkStyle& style,
                                   const pyrix::Vec2& start)
    : pyrix::PositionComponent(Options{.position = start,
                                       .size = pyrix::Vec2(style.dotSize, style.dotSize),
                                       .anchor = pyrix::Anchor::center}),
      velocity(velocity), paint(color), gravity_(style.gravity), fadeRate_(style.fadeRate), centred_(style.centred)
{
}

void FireworkParticle::update(double dt)
{
    // The position moves with the old velocity before gravity is added to it.
    position() += velocity * dt;
    velocity.setY(velocity.y() + gravity_ * dt);
    // Life is clamped to [0, 1] and replaces the colour's alpha on each tick. With fadeRate 1.5 a
    // dot is gone in about 0.67 s.
    life = std::clamp(life - fadeRate_ * dt, 0.0, 1.0);
    if (life > 0) {
        QColor color = paint.color();
        color.setAlphaF(float(life));
        paint.setColor(color);
    } else {
        removeFromParent();
    }
}

namespace {

// A burst's dot drawn once per colour, size and pixel ratio: a cascade puts a
// few hundred dots on the screen, and an antialiased ellipse is a path fill
// each. Dots are opaque here; their fade is the painter's opacity.
const QImage& dotPicture(QRgb rgb, double radius, double ratio)
{
    // Keys are compared by exact value. The cache is a function static that is searched linearly
    // and grows by one picture for each new combination.
    struct Key {
        QRgb rgb;
        double radius, ratio;
        bool operator==(const Key&) const = default;
    };
    static std::vector<std::pair<Key, QImage>> pictures;
    const Key key{rgb, radius, ratio};
    for (const auto& [k, picture] : pictures)
        if (k == key)
            return picture;
    // Example: radius 6 at ratio 2 gives a picture of 24 device pixels, which draws 12 logical
    // pixels wide because of its device pixel ratio.
    const int side = int(std::ceil(2 * radius * ratio));
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(rgb));
    painter.drawEllipse(QPointF(radius, radius), radius, radius);
    painter.end();
    pictures.emplace_back(key, std::move(picture));
    return pictures.back().second;
}

} // namespace

void FireworkParticle::render(QPainter& canvas)
{
    // Centred on the local origin (the top-left corner of the box) or on the box's centre.
    const double radius = size().x() / 2;
    const double centre = centred_ ? radius : 0;
    // The fast path needs an antialiased source-over fill, at most a translation, and a paint
    // device. Any other case paints the ellipse through the paint.
    const bool plain = paint.style() == pyrix::Paint::Style::fill && paint.isAntiAlias()
                       && paint.compositionMode() == QPainter::CompositionMode_SourceOver
                       && canvas.transform().type() <= QTransform::TxTranslate && canvas.device();
    if (!plain) {
        const pyrix::PaintScope scope(canvas, paint);
        canvas.drawEllipse(QPointF(centre, centre), radius, radius);
        return;
    }
    const QColor& color = paint.drawnColor();
    const double ratio = canvas.device()->devicePixelRatioF();
    const double opacity = canvas.opacity();
    // The cached picture is opaque and keyed on rgb() without alpha, so the fade is applied as
    // painter opacity and then restored.
    canvas.setOpacity(opacity * color.alphaF());
    canvas.drawImage(onDevicePixels(canvas, QPointF(centre - radius, centre - radius)),
                     dotPicture(color.rgb(), radius, ratio));
    canvas.setOpacity(opacity);
}

FireworkEffect::FireworkEffect(const pyrix::Vec2& position, const pyrix::Vec2& size, Options options)
    : pyrix::PositionComponent(PositionComponent::Options{.position = position, .size = size}),
      random_(options.seed ? *options.seed : std::random_device{}()), alpha_(options.alpha)
{
    const FireworkStyle& style = options.style;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> entry(0, int(style.palette.size()) - 1);
    // Particles start at the box's centre when the style is centred, else at its origin.
    const pyrix::Vec2 start = style.centred ? size / 2 : pyrix::Vec2(0, 0);
    for (int i = 0; i < style.particleCount; ++i) {
        const double theta = unit(random_) * 2 * std::numbers::pi;
        // Example with the defaults: 0.8 to 1.2 times 200 gives 160 to 240 px/s.
        const double speed = (style.slowest + (style.fastest - style.slowest) * unit(random_)) * style.baseSpeed;
        QColor color = QColor::fromRgba(style.palette[size_t(entry(random_))]);
        color.setAlphaF(float(alpha_));
        add(std::make_shared<FireworkParticle>(pyrix::Vec2(std::cos(theta) * speed, std::sin(theta) * speed), color,
                                               style, start));
    }
}
