/*
 * Runs the apple-banana rounds. onLoad loads the silhouettes and places one square pattern,
 * showNewTarget draws a random shape into it, and key answers are compared with that shape and
 * passed to the stepped base's judge.
 */
#include "games/binocular_vision/merge_view/shape_merge/shape_merge_game.h"

#include <algorithm>

namespace shape_merge {

ShapeMergeGame::ShapeMergeGame(ScreenServices services, random_dot::FusionCallbacks callbacks)
    : SteppedFusionGame(std::move(services), std::move(callbacks))
{
}

std::optional<QFuture<void>> ShapeMergeGame::onLoad()
{
    ShapePattern::preloadImages();
    const pyrix::Vec2 viewport = size();
    // The pattern is a square 60% of the shorter side, centred across at 45% of the height; for
    // example, 1000 x 800 gives a 480 px side centred at (500, 360).
    const double side = 0.6 * std::min(viewport.x(), viewport.y());
    pattern_ = std::make_shared<ShapePattern>(glassesType_, shape_,
                                              pyrix::Vec2(viewport.x() / 2, 0.45 * viewport.y()),
                                              pyrix::Vec2(side, side), separation_, patternSeed());
    add(pattern_);
    return std::nullopt;
}

void ShapeMergeGame::newGame() { showNewTarget(); }

void ShapeMergeGame::showNewTarget()
{
    shape_ = randomShapeType(random_);
    // Before onLoad there is no pattern, and the drawn shape is used when the pattern is built.
    if (pattern_) {
        pattern_->setShapeType(shape_);
        pattern_->reset();
    }
}

bool ShapeMergeGame::answerFromKeys(const QSet<int>& keysPressed)
{
    if (keysPressed.contains(Qt::Key_Left)) {
        // Left means banana, the triangle, and it wins when both arrows are held.
        handleInput(ShapeType::triangle);
        return true;
    }
    if (keysPressed.contains(Qt::Key_Right)) {
        handleInput(ShapeType::circle);
        return true;
    }
    return false;
}

void ShapeMergeGame::handleInput(ShapeType answer) { judge(answer == shape_); }

} // namespace shape_merge
