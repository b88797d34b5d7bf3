/*
 * Runs the ski round. onLoad puts the borders at 20% and 80% of the width and the skier near the
 * bottom. While playing, each update moves the skier from the held-direction flags and spawns an
 * obstacle or a cake every 400 px of scroll. It moves both down at speed, collects touched cakes
 * and ends the run through onStateChanged when an obstacle touches the skier. Keys and the
 * joystick set the flags and the speed; restart clears the objects and starts again.
 */
#include "games/binocular_vision/simultaneously_view/ski_game/ski_game.h"

#include "game_audio/game_sound_interface.h"
#include "games/binocular_vision/simultaneously_view/components/simultaneous_states.h"
#include "games/kit/firework_component.h"

#include <QKeyEvent>
#include <algorithm>

namespace ski_game {
namespace {
constexpr double kBorderWidth = 20;
constexpr double kObjectSpacing = 400;
constexpr double kObstacleSide = 0.12;
constexpr double kCakeSide = 0.08;
} // namespace

SkiGame::SkiGame(ScreenServices services, SkiCallbacks callbacks)
    : onStateChanged(std::move(callbacks.onStateChanged)), services_(std::move(services)),
      random_(services_.generator())
{
}

QColor SkiGame::randomColor()
{
    return QColor::fromRgba(std::bernoulli_distribution()(random_) ? 0xFFFF0000 : 0xFF0000FF);
}

std::optional<QFuture<void>> SkiGame::onLoad()
{
    const pyrix::Vec2 canvas = size();
    leftBorder = std::make_shared<TrackBorder>(pyrix::Vec2(0.2 * canvas.x(), 0), pyrix::Vec2(kBorderWidth, canvas.y()));
    rightBorder = std::make_shared<TrackBorder>(pyrix::Vec2(0.8 * canvas.x(), 0), pyrix::Vec2(kBorderWidth, canvas.y()));
    // Example with an 800×600 canvas: borders at x 160 and 640, each 20 wide; skier centre (400,
    // 480) and side 120, so innerLeft is 180 and innerRight is 640.
    skier = std::make_shared<Skier>(pyrix::Vec2(canvas.x() / 2, 0.8 * canvas.y()), 0.2 * canvas.y(), randomColor());
    for (const auto& border : {leftBorder, rightBorder}) {
        // setGame comes before add, so the borders' and skier's own methods can reach this game
        // through game().
        border->setGame(this);
        add(border);
    }
    skier->setGame(this);
    add(skier);
    return std::nullopt;
}

double SkiGame::innerLeft() const { return leftBorder->position().x() + leftBorder->size().x(); }

double SkiGame::innerRight() const { return rightBorder->position().x(); }

void SkiGame::start()
{
    isMovingLeft = false;
    isMovingRight = false;
    spawnTimer = 0;
    isPlaying = true;
    speed = kStartSpeed;
}

void SkiGame::restart()
{
    for (const auto& obstacle : obstacles)
        obstacle->removeFromParent();
    for (const auto& cake : cakes)
        cake->removeFromParent();
    obstacles.clear();
    cakes.clear();
    // The borders keep their offset; only the objects, the skier's place and the skier's colour
    // are reset.
    skier->setPosition({size().x() / 2, 0.8 * size().y()});
    skier->setColor(randomColor());
    start();
}

void SkiGame::setLeftMoving(bool moving)
{
    // Pressing one direction cancels the other; releasing clears only its own.
    if (moving)
        isMovingRight = false;
    isMovingLeft = moving;
}

void SkiGame::setRightMoving(bool moving)
{
    if (moving)
        isMovingLeft = false;
    isMovingRight = moving;
}

void SkiGame::increaseSpeed() { speed = std::min(speed + kSpeedStep, kMaxSpeed); }

void SkiGame::decreaseSpeed() { speed = std::max(speed - kSpeedStep, kMinSpeed); }

double SkiGame::spawnX(double s)
{
    const double u = std::uniform_real_distribution<double>(0, 1)(random_);
    // Keeps the centre at least s inside each inner edge: innerLeft 180, innerRight 640 and s 72
    // give x in [252, 568].
    return innerLeft() + s + u * (innerRight() - s - (innerLeft() + s));
}

void SkiGame::_spawnObstacles()
{
    if (!isPlaying)
        return;
    const double s = kObstacleSide * size().y();
    // Spawned with its centre at y = −s, so the object is fully above the top and slides into
    // view.
    auto obstacle = std::make_shared<Obstacle>(pyrix::Vec2(spawnX(s), -s), s, randomColor());
    obstacle->setGame(this);
    add(obstacle);
    obstacles.push_back(obstacle);
}

void SkiGame::_spawnCakes()
{
    if (!isPlaying)
        return;
    const double s = kCakeSide * size().y();
    auto cake = std::make_shared<Cake>(pyrix::Vec2(spawnX(s), -s), s, randomColor());
    cake->setGame(this);
    add(cake);
    cakes.push_back(cake);
}

void SkiGame::update(double dt)
{
    PyrixGame::update(dt);
    // When not playing, nothing below runs: objects stop and the skier holds still, while
    // TrackBorder checks isPlaying itself.
    if (!isPlaying)
        return;
    if (isMovingLeft)
        skier->moveLeft(dt);
    if (isMovingRight)
        skier->moveRight(dt);

    spawnTimer += dt;
    // The wait is 400 px of scroll divided by speed, e.g. 2 s at 200 px/s, so objects come at the
    // same spacing at any speed; a fair coin then picks obstacle or cake.
    if (spawnTimer >= kObjectSpacing / speed) {
        if (std::bernoulli_distribution()(random_))
            _spawnObstacles();
        else
            _spawnCakes();
        spawnTimer = 0;
    }

    // An obstacle ends the run before any cake of the frame is looked at.
    const double bottom = size().y();
    // Copies are iterated because touches and exits erase from the lists.
    const std::vector<std::shared_ptr<Obstacle>> ahead = obstacles;
    for (const auto& obstacle : ahead) {
        obstacle->position().setY(obstacle->position().y() + speed * dt);
        if (obstacle->isColliding(*skier)) {
            _gameOver();
            // Returning here skips the cakes, so a cake reached in the same frame does not count.
            return;
        }
        // Dropped once its centre is a full size below the bottom edge.
        if (obstacle->position().y() > bottom + obstacle->size().y()) {
            obstacle->removeFromParent();
            std::erase(obstacles, obstacle);
        }
    }
    const std::vector<std::shared_ptr<Cake>> coming = cakes;
    for (const auto& cake : coming) {
        cake->position().setY(cake->position().y() + speed * dt);
        const bool caught = cake->isColliding(*skier);
        if (caught) {
            services_.soundService().playSuccessSound();
            add(std::make_shared<FireworkEffect>(pyrix::Vec2(cake->position().x(), cake->position().y()),
                                                 pyrix::Vec2(1, 1),
                                                 FireworkOptions{.alpha = 0.7, .seed = quint32(random_())}));
        }
        // Caught cakes and missed ones leave the same way.
        if (caught || cake->position().y() > bottom + cake->size().y()) {
            cake->removeFromParent();
            std::erase(cakes, cake);
        }
    }
}

void SkiGame::_gameOver()
{
    isPlaying = false;
    services_.soundService().playFailedSound();
    if (onStateChanged)
        onStateChanged(simultaneously_view::states::kGameOver);
}

bool SkiGame::onKeyEvent(const QKeyEvent& event, const QSet<int>&)
{
    // Autorepeats are ignored, so a held arrow changes speed once per press and the moving flags
    // change only on a real press and release.
    if (!isPlaying || event.isAutoRepeat())
        return false;
    const bool down = event.type() == QEvent::KeyPress;
    switch (event.key()) {
    case Qt::Key_Left: setLeftMoving(down); return true;
    case Qt::Key_Right: setRightMoving(down); return true;
    case Qt::Key_Up:
        // Releases of Up and Down are left unhandled.
        if (!down)
            return false;
        increaseSpeed();
        return true;
    case Qt::Key_Down:
        if (!down)
            return false;
        decreaseSpeed();
        return true;
    default: return false;
    }
}

} // namespace ski_game
