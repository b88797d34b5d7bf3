#pragma once

#include "engine/components/mixins/has_game_ref.h"
#include "engine/components/position_component.h"

namespace ski_game {

class SkiGame;

// A side of the track: black dashes 50 px long in every 100 px, scrolling
// down at the track's speed while the game plays.
class TrackBorder : public pyrix::HasGameRef<SkiGame, pyrix::PositionComponent> {
public:
    TrackBorder(const pyrix::Vec2& topLeft, const pyrix::Vec2& size);

    double offset = 0;

    void update(double dt) override;
    void render(QPainter& canvas) override;
};

} // namespace ski_game
