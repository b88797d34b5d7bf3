#pragma once

#include "engine/components/mixins/has_game_ref.h"
#include "engine/components/position_component.h"
#include "engine/rendering/paint.h"
#include "games/binocular_vision/simultaneously_view/components/picture_sprite.h"

namespace ski_game {

class SkiGame;
class Skier;

// Something coming down the track, red or blue, centred on its position. It
// touches the skier when the centres are closer than the two sizes' sum over
// the object's divisors, on both axes, strictly.
class TrackObject : public pyrix::HasGameRef<SkiGame, pyrix::PositionComponent> {
public:
    bool isColliding(const Skier& skier) const;
    void render(QPainter& canvas) override;

    pyrix::Paint paint;

protected:
    struct Kind {
        const char* picture;
        const char* failureLine;
        double xDivisor;
        double yDivisor;
    };
    TrackObject(const Kind& kind, const pyrix::Vec2& centre, double side, const QColor& color);

private:
    double xDivisor_;
    double yDivisor_;
    simultaneously_view::PictureSprite image_;
};

// Touching one ends the run.
class Obstacle : public TrackObject {
public:
    Obstacle(const pyrix::Vec2& centre, double side, const QColor& color);
};

// Touching one collects it.
class Cake : public TrackObject {
public:
    Cake(const pyrix::Vec2& centre, double side, const QColor& color);
};

} // namespace ski_game
