/*
 * Runs the E-direction round on a single EPattern. The arrow keys or the pad call
 * handleDirectionInput. A right answer sounds, shows the E plainly and queues a Timer that calls
 * generateNewPattern after kAnswerShown. update advances those timers and drops the finished ones.
 * currentDirection is changed only by generateNewPattern, which is reached through a timer or
 * setGlassesType.
 */
#include "games/binocular_vision/stereoscopic_view/e_direction_random_dot/e_direction_random_dot_game.h"

#include "game_audio/game_sound_interface.h"
#include "games/kit/setting_dialog/sv_setting_dialog.h"

#include <algorithm>

namespace e_direction_random_dot {

Direction randomDirection(std::mt19937& random)
{
    // Values 0 to 3 follow the enum order: up, down, left, right.
    return static_cast<Direction>(std::uniform_int_distribution<int>(0, 3)(random));
}

EDirectionRandomDotGame::EDirectionRandomDotGame(ScreenServices services, GameCallbacks callbacks)
    : services_(std::move(services)), callbacks_(std::move(callbacks)), random_(services_.generator())
{
}

std::optional<QFuture<void>> EDirectionRandomDotGame::onLoad()
{
    // The left image takes the left lens's colour from now on, in this game and
    // in the games played after it, until a dialog asking for the mode changes it.
    SVSettingDialog::bean()->mode = Mode::close;
    const double w = size().x();
    const double h = size().y();
    // The pattern side is 0.8 of the shorter edge, and its seed is drawn from random_.
    pattern_ = std::make_shared<EPattern>(currentDirection, glasses, pyrix::Vec2(0.4 * w, 0.55 * h),
                                          0.8 * std::min(w, h), quint32(random_()));
    add(pattern_);
    return std::nullopt;
}

void EDirectionRandomDotGame::update(double dt)
{
    // All timers advance before any are dropped, so a timer that fires this frame is removed in
    // the same frame.
    PyrixGame::update(dt);
    for (pyrix::Timer& timer : pendingPatterns_)
        timer.update(dt);
    std::erase_if(pendingPatterns_, [](const pyrix::Timer& timer) { return !timer.isRunning(); });
}

void EDirectionRandomDotGame::start()
{
    isPlaying = true;
    announce(callbacks_, stereoscopic_view::kStartedState);
}

void EDirectionRandomDotGame::setGlassesType(GlassesType glassesType)
{
    // A glasses change also brings a new direction and new dots.
    glasses = glassesType;
    if (pattern_) {
        pattern_->glasses = glassesType;
        pattern_->markStale();
    }
    generateNewPattern();
}

void EDirectionRandomDotGame::generateNewPattern()
{
    currentDirection = randomDirection(random_);
    if (pattern_) {
        pattern_->direction = currentDirection;
        pattern_->reset();
    }
}

void EDirectionRandomDotGame::handleDirectionInput(Direction direction)
{
    // Input is ignored until start.
    if (!isPlaying)
        return;
    if (direction != currentDirection) {
        services_.soundService().playFailedLowSound();
        return;
    }
    services_.soundService().playSuccessSound();
    if (pattern_)
        pattern_->showCorrect();
    // currentDirection stays unchanged until the timer fires. Pressing the same arrow again within
    // half a second counts as right again and queues one more new E.
    pendingPatterns_.emplace_back(kAnswerShown, [this] { generateNewPattern(); });
}

bool EDirectionRandomDotGame::onKeyEvent(const QKeyEvent&, const QSet<int>& keysPressed)
{
    // Returning false leaves the key unhandled.
    if (!isPlaying)
        return false;
    // The order sets precedence: if several arrows are held, up wins, then down, left and right.
    static constexpr std::pair<int, Direction> arrows[] = {{Qt::Key_Up, Direction::up},
                                                           {Qt::Key_Down, Direction::down},
                                                           {Qt::Key_Left, Direction::left},
                                                           {Qt::Key_Right, Direction::right}};
    for (const auto& [key, direction] : arrows) {
        if (keysPressed.contains(key)) {
            handleDirectionInput(direction);
            return true;
        }
    }
    return false;
}

} // namespace e_direction_random_dot
