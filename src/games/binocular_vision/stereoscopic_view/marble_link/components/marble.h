#pragma once

#include "engine/components/position_component.h"
#include "games/binocular_vision/stereoscopic_view/components/depth_pictures.h"

#include <memory>
#include <optional>

namespace marble_link {

enum class MarbleDepth { inPlane, middle, deep };
constexpr int kDepthCount = 3;
// The red-blue separation of a depth, in pixels.
double separation(MarbleDepth depth);

// One marble, centred on its cell; it looks like the others and differs only
// in the disparity of its picture pair.
class Marble : public pyrix::PositionComponent {
public:
    static constexpr double kSpeed = 500; // px/s

    Marble(MarbleDepth depth, const pyrix::Vec2& gridPosition, const pyrix::Vec2& position, const pyrix::Vec2& size,
           std::shared_ptr<const stereoscopic_view::DepthPictures> pictures);

    void moveTo(const pyrix::Vec2& target);

    void update(double dt) override;
    void render(QPainter& canvas) override;

    const MarbleDepth depth;
    bool isSelected = false;
    pyrix::Vec2 gridPosition; // x = column, y = row
    bool isMoving = false;
    std::optional<pyrix::Vec2> targetPosition;

private:
    std::shared_ptr<const stereoscopic_view::DepthPictures> pictures_;
};

using MarblePtr = std::shared_ptr<Marble>;

} // namespace marble_link
