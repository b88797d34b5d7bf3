#include "games/binocular_vision/merge_view/e_direction_merge/e_direction_merge_game.h"

#include "game_audio/game_sound_interface.h"

#include <QKeyEvent>
#include <algorithm>

namespace e_direction_merge {

EDirectionMergeGame::EDirectionMergeGame(random_dot::FusionCallbacks callbacks) : callbacks_(std::move(callbacks)) {}

std::optional<QFuture<void>> EDirectionMergeGame::onLoad()
{
    const pyrix::Vec2 viewport = size();
    const double side = 0.6 * std::min(viewport.x(), viewport.y());
    pattern_ = std::make_shared<EPattern>(direction_, glassesType_, pyrix::Vec2(viewport.x() / 2, viewport.y() / 2),
                                          pyrix::Vec2(side, side), separation_);
    add(pattern_);
    return std::nullopt;
}

void EDirectionMergeGame::start()
{
    isStarted = true;
    resetGame();
    if (callbacks_.onStateChanged)
        callbacks_.onStateChanged(QStringLiteral("训练开始"));
}

void EDirectionMergeGame::resetGame()
{
    separation_ = kStartSeparation;
    showNewDirection();
    setSeparation(kStartSeparation);
}

void EDirectionMergeGame::newRound() { showNewDirection(); }

void EDirectionMergeGame::showNewDirection()
{
    direction_ = randomDirection();
    if (pattern_) {
        pattern_->setDirection(direction_);
        pattern_->reset();
    }
}

void EDirectionMergeGame::setGlassesType(GlassesType glassesType)
{
    glassesType_ = glassesType;
    if (pattern_) {
        pattern_->glassesType = glassesType;
        pattern_->markStale();
    }
}

void EDirectionMergeGame::setSeparation(double separation)
{
    separation_ = separation;
    if (pattern_)
        pattern_->setSeparation(separation);
    separationNotifier_.setValue(separation);
}

bool EDirectionMergeGame::onKeyEvent(const QKeyEvent&, const QSet<int>& keysPressed)
{
    if (!isStarted)
        return false;
    if (keysPressed.contains(Qt::Key_Space)) {
        resetGame();
        return true;
    }
    static constexpr std::pair<int, Direction> arrows[] = {
        {Qt::Key_Up, Direction::up}, {Qt::Key_Down, Direction::down},
        {Qt::Key_Left, Direction::left}, {Qt::Key_Right, Direction::right}};
    for (const auto& [key, answer] : arrows) {
        if (keysPressed.contains(key)) {
            handleDirectionInput(answer);
            return true;
        }
    }
    return false;
}

void EDirectionMergeGame::handleDirectionInput(Direction answer)
{
    const bool right = answer == direction_;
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

} // namespace e_direction_merge
