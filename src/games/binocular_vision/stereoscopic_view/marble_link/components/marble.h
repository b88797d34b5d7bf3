#pragma once

#include "games/binocular_vision/stereoscopic_view/components/depth_piece.h"

#include <memory>

namespace marble_link {

enum class MarbleDepth { inPlane, middle, deep };
constexpr int kDepthCount = 3;
// The red-blue separation of a depth, in pixels.
double separation(MarbleDepth depth);

// One marble of the board; a selected one is ringed.
class Marble : public stereoscopic_view::DepthPiece {
public:
    Marble(MarbleDepth depth, const pyrix::Vec2& gridPosition, const pyrix::Vec2& position, const pyrix::Vec2& size,
           std::shared_ptr<const stereoscopic_view::DepthPictures> pictures);

    const MarbleDepth depth;

protected:
    void renderSelection(QPainter& canvas, double w) override;
};

using MarblePtr = std::shared_ptr<Marble>;

} // namespace marble_link
