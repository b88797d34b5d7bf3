#pragma once

#include "engine/components/position_component.h"
#include "engine/geometry/vec2.h"
#include "engine/rendering/paint.h"

#include <QColor>
#include <array>
#include <random>

namespace animal_frame {

// This game's burst is finer than the kit's: thirty small dots that start
// slower, fall less and fade faster.
class FireworkParticle : public pyrix::PositionComponent {
public:
    static constexpr double kSize = 4;
    static constexpr double kGravity = 200; // pixels per second², down the screen
    static constexpr double kFadeRate = 2;  // life lost per second

    FireworkParticle(const pyrix::Vec2& position, const pyrix::Vec2& velocity, const QColor& color);

    void update(double dt) override;
    void render(QPainter& canvas) override;

    pyrix::Vec2 velocity;
    pyrix::Paint paint;
    double life = 1.0;
};

// Thirty dots flying out of the centre of its box at 100 to 200 px/s. The
// effect stays in the game, empty, after its last dot.
class FireworkEffect : public pyrix::PositionComponent {
public:
    static constexpr int kParticleCount = 30;
    static constexpr double kBaseSpeed = 200;
    static const std::array<QColor, 6> kPalette;

    FireworkEffect(const pyrix::Vec2& position, const pyrix::Vec2& size, std::mt19937& random);
};

} // namespace animal_frame
