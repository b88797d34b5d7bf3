#pragma once

#include "engine/components/position_component.h"
#include "games/binocular_vision/stereoscopic_view/components/picture_pair.h"
#include "games/binocular_vision/stereoscopic_view/jump_game/components/pillar_type.h"

#include <QImage>
#include <functional>
#include <memory>

namespace jump_game {

// The dog, a picture pair at the depth of the safe pillars; its position is
// the middle of its feet.
class Player : public pyrix::PositionComponent {
public:
    Player(PillarType targetPillarType, const pyrix::Vec2& canvasSize, double pillarSide,
           std::shared_ptr<stereoscopic_view::PicturePairs> pairs, std::function<stereoscopic_view::PairColors()> colors);

    bool isOnGround = true;
    QImage image;
    const PillarType targetPillarType;

    // Back on the middle of the first pillar of a canvas of `canvasSize`.
    void reset(const pyrix::Vec2& canvasSize, double pillarSide);
    void render(QPainter& canvas) override;

private:
    std::shared_ptr<stereoscopic_view::PicturePairs> pairs_;
    std::function<stereoscopic_view::PairColors()> colors_;
};

} // namespace jump_game
