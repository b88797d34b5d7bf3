#pragma once

#include "engine/components/position_component.h"
#include "games/binocular_vision/stereoscopic_view/components/picture_pair.h"
#include "games/binocular_vision/stereoscopic_view/fruit_game/components/stereo_depth.h"

#include <QImage>
#include <memory>

namespace fruit_game {

class Fruit;

// A basket at the bottom edge, a red-first picture pair at its depth.
class Basket : public pyrix::PositionComponent {
public:
    static constexpr double kWidth = 120;
    static constexpr double kHeight = 100;

    Basket(StereoDepth depth, const pyrix::Vec2& position, std::shared_ptr<stereoscopic_view::PicturePairs> pairs);

    StereoDepth depth;
    QImage image;

    // Whether the fruit's centre lies in the basket inset by a tenth of its
    // width on every side (left and top edges inside, right and bottom not).
    bool checkCollision(const Fruit& fruit) const;
    void render(QPainter& canvas) override;

private:
    std::shared_ptr<stereoscopic_view::PicturePairs> pairs_;
};

} // namespace fruit_game
