#include "games/binocular_vision/merge_view/shape_merge/shape_merge_game.h"

#include "game_audio/game_sound_interface.h"

#include <QKeyEvent>
#include <algorithm>

namespace shape_merge {

ShapeMergeGame::ShapeMergeGame(random_dot::FusionCallbacks callbacks) : callbacks_(std::move(callbacks)) {}

std::optional<QFuture<void>> ShapeMergeGame::onLoad()
{
    ShapePattern::preloadImages();
    const pyrix::Vec2 viewport = size();
    const double side = 0.6 * std::min(viewport.x(), viewport.y());
    pattern_ = std::make_shared<ShapePattern>(glassesType_, shape_,
                                              pyrix::Vec2(viewport.x() / 2, 0.45 * viewport.y()),
                                              pyrix::Vec2(side, side), separation_);
    add(pattern_);
    return std::nullopt;
}

void ShapeMergeGame::start()
{
    isStarted = true;
    resetGame();
    if (callbacks_.onStateChanged)
        callbacks_.onStateChanged(QStringLiteral("训练开始"));
}

void ShapeMergeGame::resetGame()
{
    separation_ = kStartSeparation;
    showNewShape();
    setSeparation(kStartSeparation);
}

void ShapeMergeGame::newGame() { showNewShape(); }

void ShapeMergeGame::showNewShape()
{
    shape_ = randomShapeType();
    if (pattern_) {
        pattern_->setShapeType(shape_);
        pattern_->reset();
    }
}

void ShapeMergeGame::setGlassesType(GlassesType glassesType)
{
    glassesType_ = glassesType;
    if (pattern_) {
        pattern_->glassesType = glassesType;
        pattern_->markStale();
    }
}

void ShapeMergeGame::setSeparation(double separation)
{
    separation_ = separation;
    if (pattern_)
        pattern_->setSeparation(separation);
    separationNotifier_.setValue(separation);
}

bool ShapeMergeGame::onKeyEvent(const QKeyEvent&, const QSet<int>& keysPressed)
{
    if (!isStarted)
        return false;
    if (keysPressed.contains(Qt::Key_Space)) {
        resetGame();
        return true;
    }
    if (keysPressed.contains(Qt::Key_Left)) {
        handleInput(ShapeType::triangle);
        return true;
    }
    if (keysPressed.contains(Qt::Key_Right)) {
        handleInput(ShapeType::circle);
        return true;
    }
    return false;
}

void ShapeMergeGame::handleInput(ShapeType answer)
{
    const bool right = answer == shape_;
    if (right) {
        random_dot::soundOf(callbacks_).playSuccessSound();
        setSeparation(random_dot::raisedSeparation(separation_));
    } else {
        random_dot::soundOf(callbacks_).playFailedSound();
        setSeparation(random_dot::loweredSeparation(separation_));
    }
    if (callbacks_.onResult)
        callbacks_.onResult(right);
}

} // namespace shape_merge
