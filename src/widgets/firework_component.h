#pragma once

#include "engine/components/position_component.h"
#include "engine/geometry/vec2.h"
#include "engine/rendering/paint.h"

#include <QColor>
#include <array>
#include <optional>
#include <random>

// One dot of a burst: it flies from the effect's origin, falls and fades out,
// then removes itself.
class FireworkParticle : public pyrix::PositionComponent {
public:
    static constexpr double kSize = 12;
    static constexpr double kGravity = 300;  // pixels per second², down the screen
    static constexpr double kFadeRate = 1.5; // life lost per second

    FireworkParticle(const pyrix::Vec2& velocity, const QColor& color);

    void update(double dt) override;
    void render(QPainter& canvas) override;

    pyrix::Vec2 velocity;
    pyrix::Paint paint;
    double life = 1.0;
};

struct FireworkOptions {
    double alpha = 1.0;
    // Unset: a fresh seed for every burst. Tests set one.
    std::optional<quint32> seed;
};

// The burst a game adds at a point to celebrate: twenty coloured dots flying
// out at 160 to 240 pixels per second, gone within two thirds of a second. The
// effect stays in its parent, empty, after its last dot.
class FireworkEffect : public pyrix::PositionComponent {
public:
    static constexpr int kParticleCount = 20;
    static constexpr double kBaseSpeed = 200;
    static const std::array<QColor, 6> kPalette;

    using Options = FireworkOptions;

    FireworkEffect(const pyrix::Vec2& position, const pyrix::Vec2& size, Options options = {});

    double alpha() const { return alpha_; }

private:
    std::mt19937 random_;
    double alpha_;
};
