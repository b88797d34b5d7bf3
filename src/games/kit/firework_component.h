#pragma once

#include "engine/components/position_component.h"
#include "engine/geometry/vec2.h"
#include "engine/rendering/paint.h"

#include <QColor>
#include <array>
#include <optional>
#include <random>

// How a burst looks. The kit's burst: twenty 12-px dots flying out of the
// effect's origin at 160 to 240 px/s, each drawn centred on its box's top-left
// corner. A game may ask for another (the animal frame's is finer).
struct FireworkStyle {
    int particleCount = 20;
    double dotSize = 12;
    double gravity = 300;  // pixels per second², down the screen
    double fadeRate = 1.5; // life lost per second
    double baseSpeed = 200;
    double slowest = 0.8; // the speed range, as shares of the base speed
    double fastest = 1.2;
    std::array<QRgb, 6> palette{0xFFFF1744, 0xFF2979FF, 0xFF00E676, 0xFFFFEA00, 0xFFAA00FF, 0xFFFF3D00};
    // The dots start at the centre of the effect's box and are drawn centred on
    // their own boxes, instead of at the origin and on the boxes' corners.
    bool centred = false;
};

// One dot of a burst: it flies from its start, falls and fades out, then
// removes itself.
class FireworkParticle : public pyrix::PositionComponent {
public:
    static constexpr FireworkStyle kStyle{};
    static constexpr double kSize = kStyle.dotSize;
    static constexpr double kGravity = kStyle.gravity;
    static constexpr double kFadeRate = kStyle.fadeRate;

    FireworkParticle(const pyrix::Vec2& velocity, const QColor& color, const FireworkStyle& style = kStyle,
                     const pyrix::Vec2& start = pyrix::Vec2(0, 0));

    void update(double dt) override;
    void render(QPainter& canvas) override;

    pyrix::Vec2 velocity;
    pyrix::Paint paint;
    double life = 1.0;

private:
    double gravity_;
    double fadeRate_;
    bool centred_;
};

struct FireworkOptions {
    double alpha = 1.0;
    // Unset: a fresh seed for every burst. Tests set one.
    std::optional<quint32> seed;
    FireworkStyle style;
};

// The burst a game adds at a point to celebrate, gone within a second. The
// effect stays in its parent, empty, after its last dot.
class FireworkEffect : public pyrix::PositionComponent {
public:
    static constexpr int kParticleCount = FireworkParticle::kStyle.particleCount;
    static constexpr double kBaseSpeed = FireworkParticle::kStyle.baseSpeed;

    using Options = FireworkOptions;

    FireworkEffect(const pyrix::Vec2& position, const pyrix::Vec2& size, Options options = {});

    double alpha() const { return alpha_; }

private:
    std::mt19937 random_;
    double alpha_;
};
