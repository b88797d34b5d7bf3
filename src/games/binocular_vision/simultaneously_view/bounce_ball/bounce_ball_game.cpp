/*
 * Runs the red-blue brick breaker. onLoad fits a 4:3 area into 90% of the canvas and builds the
 * paddle, ball and bricks. Each update lets the base step move the ball, then steers the paddle
 * and checks the fall, the paddle and the bricks, in that order. Status strings go out through
 * onStateChanged. start, reset, prepareNextLevel, gameWin and gameOver move the game between
 * playing and stopped and between levels. The brick colours and the serve angle both draw on the
 * one generator random_.
 */
#include "games/binocular_vision/simultaneously_view/bounce_ball/bounce_ball_game.h"

#include "games/binocular_vision/simultaneously_view/components/arrow_keys.h"
#include "games/binocular_vision/simultaneously_view/components/simultaneous_states.h"
#include "game_audio/game_sound_interface.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace bounce_ball {
namespace {
constexpr double kAspect = 4.0 / 3.0;
const QColor kRed = QColor::fromRgba(0xFFFF0000);
const QColor kBlue = QColor::fromRgba(0xFF0000FF);
} // namespace

BounceBallGame::Grid BounceBallGame::gridOf(int level)
{
    // Level 1 gives 2×2 bricks, level 2 gives 3×4, level 3 gives 4×6 and level 4 gives 4×8; rows
    // stop at 4 and columns at 8.
    return {std::clamp(level + 1, 2, 4), std::clamp(2 * level, 2, 8)};
}

BounceBallGame::BounceBallGame(ScreenServices services, BounceBallCallbacks callbacks)
    : onStateChanged(std::move(callbacks.onStateChanged)), services_(std::move(services)),
      random_(services_.generator())
{
}

void BounceBallGame::report(const QString& status)
{
    if (onStateChanged)
        onStateChanged(status);
}

std::optional<QFuture<void>> BounceBallGame::onLoad()
{
    const pyrix::Vec2 canvas = size();
    double a = 0.9 * canvas.x();
    double b = 0.9 * canvas.y();
    // Shrinks the wider side to keep 4:3. A 1000×600 canvas gives a = 900 and b = 540; 900/540 is
    // above 4/3, so a becomes 720 and the area is 720×540 at (140, 30).
    if (a / b > kAspect)
        a = kAspect * b;
    else
        b = a / kAspect;
    gameArea = QRectF((canvas.x() - a) / 2, (canvas.y() - b) / 2, a, b);
    // At 0.8 of the width per second, crossing the area takes 1.25 s whatever the screen size.
    paddleSpeed = 0.8 * a;

    const double ph = 0.03 * b;
    paddle = std::make_shared<Paddle>(pyrix::Vec2(gameArea.center().x(), gameArea.bottom() - 2 * ph),
                                      pyrix::Vec2(0.2 * a, ph));
    add(paddle);
    // The ball's radius is 1.5% of the width and its speed 40%. setGame has to come before any
    // Ball::reset, which reads the game's area and serve angle.
    ball = std::make_shared<Ball>(pyrix::Vec2(gameArea.center().x(), gameArea.bottom() - 3 * ph), 0.015 * a, 0.4 * a);
    ball->setGame(this);
    add(ball);
    initializeBricks();
    return std::nullopt;
}

void BounceBallGame::initializeBricks()
{
    // Old bricks leave the scene before the list is emptied, so nothing from the previous layout
    // stays drawn.
    for (const auto& brick : bricks)
        brick->removeFromParent();
    bricks.clear();

    const auto [rows, columns] = gridOf(level);
    const double A = gameArea.width();
    const double B = gameArea.height();
    const double band = 0.8 * A;
    // Bricks fill the middle 80% of the width and a band 30% of the height that starts 10% down,
    // with 4 px gaps. For A = 720 and 2 columns, c = 576/2 − 4 = 284.
    const double c = band / columns - 4;
    const double d = 0.3 * B / rows - 4;
    std::vector<QColor> colours(rows * columns, kBlue);
    // The first half of the colours, rounded down, become red before the shuffle, so an odd count
    // has one more blue brick than red.
    std::fill(colours.begin(), colours.begin() + rows * columns / 2, kRed);
    std::shuffle(colours.begin(), colours.end(), random_);
    for (int k = 0; k < rows; ++k) {
        for (int l = 0; l < columns; ++l) {
            const pyrix::Vec2 centre(gameArea.left() + (A - band) / 2 + c / 2 + l * (c + 4),
                                     gameArea.top() + 0.1 * B + d / 2 + k * (d + 4));
            auto brick = std::make_shared<Brick>(centre, pyrix::Vec2(c, d), colours[k * columns + l]);
            add(brick);
            bricks.push_back(brick);
        }
    }
}

// The ball's own step runs in the base update, so the game tests where it has just moved to.
void BounceBallGame::update(double dt)
{
    PyrixGame::update(dt);
    if (!isPlaying)
        return;
    // Each bound is tested before the move: the paddle may pass it by one frame's movement.
    const double half = paddle->size().x() / 2;
    if (isMovingLeft && paddle->position().x() > gameArea.left() + half)
        paddle->position().setX(paddle->position().x() - paddleSpeed * dt);
    if (isMovingRight && paddle->position().x() < gameArea.right() - half)
        paddle->position().setX(paddle->position().x() + paddleSpeed * dt);

    // The bottom has no wall, so a ball below it ends the round before any collision is tested.
    if (ball->position().y() > gameArea.bottom()) {
        gameOver();
        return;
    }
    if (ball->checkCollision(*paddle))
        ball->bounce((ball->position().x() - paddle->position().x()) / paddle->size().x());
    hitFirstBrick();
}

void BounceBallGame::hitFirstBrick()
{
    // Only the first brick touched this frame is taken; checkCollision has already flipped the
    // ball's velocity for it.
    const auto hit = std::find_if(bricks.begin(), bricks.end(),
                                  [this](const std::shared_ptr<Brick>& brick) { return ball->checkCollision(*brick); });
    if (hit == bricks.end())
        return;
    const std::shared_ptr<Brick> brick = *hit;
    bricks.erase(hit);
    brick->removeFromParent();
    const double dx = std::abs(ball->position().x() - brick->position().x());
    const double dy = std::abs(ball->position().y() - brick->position().y());
    const pyrix::Vec2 v = ball->velocity;
    // Compares dx/width with dy/height. A side hit sets the x component to ±speed, and a top or
    // bottom hit sets the y component, each keeping the sign checkCollision left.
    if (dx * brick->size().y() > dy * brick->size().x())
        ball->velocity.setX(std::copysign(ball->speed, v.x()));
    else
        ball->velocity.setY(std::copysign(ball->speed, v.y()));
    services_.soundService().playSuccessSound();
    // Clearing the last brick wins the level.
    if (bricks.empty())
        gameWin();
}

void BounceBallGame::render(QPainter& canvas)
{
    // The area's border is drawn before the components, so they paint over it.
    canvas.save();
    canvas.setPen(QPen(Qt::black, 2));
    canvas.setBrush(Qt::NoBrush);
    canvas.drawRect(gameArea);
    canvas.restore();
    PyrixGame::render(canvas);
}

// Every event counts as handled, playing or not, so that a release made while
// the game stands still clears its flag.
bool BounceBallGame::onKeyEvent(const QKeyEvent& event, const QSet<int>&)
{
    simultaneously_view::applyArrowKey(event, isMovingLeft, isMovingRight);
    return true;
}

double BounceBallGame::serveAngle()
{
    std::uniform_real_distribution<double> degrees(-30.0, 30.0);
    return degrees(random_) * std::numbers::pi / 180;
}

void BounceBallGame::start()
{
    // A round started with the last level cleared (its card taken away) gets
    // the bricks of the level it has reached.
    if (bricks.empty()) {
        initializeBricks();
        paddle->reset(gameArea);
    }
    // Steering flags start cleared, so no key state from before the start carries into the round.
    isPlaying = true;
    isMovingLeft = false;
    isMovingRight = false;
    ball->reset();
    report(QStringLiteral("第%1关开始").arg(level));
}

void BounceBallGame::reset()
{
    isPlaying = false;
    isMovingLeft = false;
    isMovingRight = false;
    // reset returns to level 1 with a fresh brick set; restart calls it and then start.
    level = 1;
    initializeBricks();
    ball->reset();
    paddle->reset(gameArea);
    report(QStringLiteral("准备开始"));
}

void BounceBallGame::prepareNextLevel()
{
    // gameWin has already raised level, so this lays out the next level's grid. start then finds
    // bricks present and does not rebuild them.
    initializeBricks();
    ball->reset();
    paddle->reset(gameArea);
    start();
}

void BounceBallGame::gameWin()
{
    services_.soundService().playVictorySound();
    isPlaying = false;
    // level > 3 means the fourth level was just cleared: level returns to 1 and the game is
    // complete. Otherwise level goes up and the next-level status goes out.
    if (level > 3) {
        level = 1;
        report(simultaneously_view::states::kGameComplete);
    } else {
        ++level;
        report(simultaneously_view::states::kNextLevel);
    }
}

void BounceBallGame::gameOver()
{
    isPlaying = false;
    services_.soundService().playDefeatSound();
    report(simultaneously_view::states::kTrainingOver);
}

} // namespace bounce_ball
