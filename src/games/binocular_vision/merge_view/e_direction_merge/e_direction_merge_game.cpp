/*
 * Hosts one E pattern centred in the view and answers arrow keys against its direction. onLoad()
 * builds the pattern from the current direction, glasses and separation. After that, each new
 * round draws a direction and resets the pattern's dots. judge() passes the answer to the stepped
 * base.
 */
#include "games/binocular_vision/merge_view/e_direction_merge/e_direction_merge_game.h"

#include <algorithm>

namespace e_direction_merge {

EDirectionMergeGame::EDirectionMergeGame(ScreenServices services, random_dot::FusionCallbacks callbacks)
    : SteppedFusionGame(std::move(services), std::move(callbacks))
{
}

std::optional<QFuture<void>> EDirectionMergeGame::onLoad()
{
    const pyrix::Vec2 viewport = size();
    // The square side is 0.6 of the smaller view side: an 800×600 view gives 360, centred at (400,
    // 300).
    const double side = 0.6 * std::min(viewport.x(), viewport.y());
    pattern_ = std::make_shared<EPattern>(direction_, glassesType_, pyrix::Vec2(viewport.x() / 2, viewport.y() / 2),
                                          pyrix::Vec2(side, side), separation_, patternSeed());
    add(pattern_);
    return std::nullopt;
}

void EDirectionMergeGame::newRound() { showNewTarget(); }

void EDirectionMergeGame::showNewTarget()
{
    // The new direction may equal the previous one.
    direction_ = randomDirection(random_);
    // A round before onLoad() only changes the stored direction, and the pattern is built with it
    // later.
    if (pattern_) {
        pattern_->setDirection(direction_);
        pattern_->reset();
    }
}

bool EDirectionMergeGame::answerFromKeys(const QSet<int>& keysPressed)
{
    // The first held arrow in this order answers, so holding up and left counts as up.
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

void EDirectionMergeGame::handleDirectionInput(Direction answer) { judge(answer == direction_); }

} // namespace e_direction_merge
