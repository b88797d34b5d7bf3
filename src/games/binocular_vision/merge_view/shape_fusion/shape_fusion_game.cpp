/*
 * Runs the shape fusion round: loading places one ring pattern, and each pick decides whether the
 * hole matches the outer outline. Left answers "same", right answers "different"; a right answer
 * adds 10 to the separation up to kMaxSeparation, a wrong one takes 10 away down to
 * kMinSeparation, each with its sound and a reported result. Space picks new shapes from the start
 * separation. The game's generator decides the shapes, the match and the pattern's seed.
 */
#include "games/binocular_vision/merge_view/shape_fusion/shape_fusion_game.h"

#include "game_audio/game_sound_interface.h"

#include <QKeyEvent>
#include <algorithm>

namespace shape_fusion {

ShapeFusionGame::ShapeFusionGame(ScreenServices services, random_dot::FusionCallbacks callbacks)
    : FusionGameBase(std::move(services), std::move(callbacks), kStartSeparation)
{
}

std::optional<QFuture<void>> ShapeFusionGame::onLoad()
{
    const pyrix::Vec2 viewport = size();
    // The square box takes 0.6 of the viewport's shorter side, e.g. 480 on an 800 × 1000 view,
    // centred across and placed at 0.45 of the height.
    const double side = 0.6 * std::min(viewport.x(), viewport.y());
    pattern_ = std::make_shared<ShapePattern>(outerShape_, innerShape_, glassesType_,
                                              pyrix::Vec2(viewport.x() / 2, 0.45 * viewport.y()),
                                              pyrix::Vec2(side, side), separation_, patternSeed());
    add(pattern_);
    return std::nullopt;
}

void ShapeFusionGame::start()
{
    isStarted = true;
    announceStart();
}

void ShapeFusionGame::restart()
{
    // New shapes and the start separation come first; start then marks the game started and
    // announces it.
    resetGame();
    start();
}

void ShapeFusionGame::resetGame()
{
    separation_ = kStartSeparation;
    generateNewPattern();
}

void ShapeFusionGame::generateNewPattern()
{
    outerShape_ = randomShapeType(random_);
    // Even odds of a matching hole; the inner shape follows from this pick.
    isConsistent_ = std::bernoulli_distribution(0.5)(random_);
    innerShape_ = isConsistent_ ? outerShape_ : otherShape(outerShape_);
    // Before onLoad there is no pattern; the fields keep the pick and onLoad builds from them.
    if (pattern_) {
        pattern_->setSeparation(separation_);
        pattern_->outerShape = outerShape_;
        pattern_->innerShape = innerShape_;
        pattern_->reset();
    }
}

void ShapeFusionGame::setGlassesType(GlassesType glassesType)
{
    recolourPattern(glassesType);
    // New glasses also bring new shapes and new dots.
    generateNewPattern();
}

bool ShapeFusionGame::onKeyEvent(const QKeyEvent&, const QSet<int>& keysPressed)
{
    if (!isStarted)
        return false;
    // Left wins when several keys are held, then right, then space; any other key is left
    // unhandled.
    if (keysPressed.contains(Qt::Key_Left))
        handleInput(InputType::consistent);
    else if (keysPressed.contains(Qt::Key_Right))
        handleInput(InputType::inconsistent);
    else if (keysPressed.contains(Qt::Key_Space))
        handleInput(InputType::restart);
    else
        return false;
    return true;
}

void ShapeFusionGame::handleInput(InputType input)
{
    if (!isStarted)
        return;
    if (input == InputType::restart) {
        resetGame();
        return;
    }
    // Right when the key agrees with the pick: left on a matching hole, right on a different one.
    const bool right = (input == InputType::consistent) == isConsistent_;
    if (right) {
        services_.soundService().playSuccessSound();
        separation_ = std::min(separation_ + 10, kMaxSeparation);
    } else {
        services_.soundService().playFailedLowSound();
        separation_ = std::max(separation_ - 10, kMinSeparation);
    }
    reportResult(right);
}

} // namespace shape_fusion
