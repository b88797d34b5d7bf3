/*
 * Runs one round of the balloon shooter. onLoad lays out the framed area, the balloon lane and the
 * mouse, and spawns the first five balloons; start arms the spawn timer. Each update moves the
 * mouse from the held-direction flags, tests bullets against balloons and ends the round once no
 * balloon is left while playing. The widget drives it through start, restart, shoot and the
 * set…Moving methods, and hears the end through callbacks_.onStateChanged.
 */
#include "games/binocular_vision/simultaneously_view/shoot_balloon_sv/shoot_balloon_game.h"

#include "game_audio/game_sound_interface.h"
#include "games/binocular_vision/simultaneously_view/components/simultaneous_states.h"
#include "games/kit/firework_component.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace shoot_balloon_sv {
namespace {
constexpr double kAreaShare = 0.75;
constexpr double kLaneShare = 0.4;
constexpr double kMouseInset = 50;
constexpr double kOutlineWidth = 2;
constexpr double kDash = 10;
constexpr double kDashStep = 15;
} // namespace

ShootBalloonGame::ShootBalloonGame(ScreenServices services, ShootBalloonCallbacks callbacks)
    : services_(std::move(services)), callbacks_(std::move(callbacks)), random_(services_.generator())
{
}

std::optional<QFuture<void>> ShootBalloonGame::onLoad()
{
    const pyrix::Vec2 canvas = size();
    // Example with an 800×600 canvas: margin 0.125 gives gameArea (100, 75, 600, 450); the lane
    // cuts 240 px off its left, so balloonArea spans x 340 to 700, and the mouse starts at (150,
    // 300).
    const double margin = (1 - kAreaShare) / 2;
    gameArea = QRectF(margin * canvas.x(), margin * canvas.y(), kAreaShare * canvas.x(), kAreaShare * canvas.y());
    balloonArea = gameArea.adjusted(kLaneShare * gameArea.width(), 0, 0, 0);
    mouse = std::make_shared<Mouse>(pyrix::Vec2(gameArea.left() + kMouseInset, gameArea.center().y()), gameArea);
    add(mouse);
    spawnFirstBalloons();
    return std::nullopt;
}

void ShootBalloonGame::onRemove()
{
    // A tick after the view has gone would add to a game nobody sees.
    timers_.cancelAll();
    PyrixGame::onRemove();
}

void ShootBalloonGame::spawnFirstBalloons()
{
    for (int i = 0; i < kFirstBalloons; ++i)
        spawnBalloon();
}

void ShootBalloonGame::start()
{
    // Every balloon shot: a round started now (its card taken away) begins
    // from the opening scene.
    if (balloons.empty())
        reset();
    isPlaying = true;
    // A key let go under a card was never seen: start from still.
    isMovingUp = false;
    isMovingDown = false;
    balloonTimer_.restart();
}

void ShootBalloonGame::reset()
{
    isPlaying = false;
    balloonTimer_.stop();
    // Components are detached from the game before the lists are cleared, so none stays drawn
    // without being tracked.
    for (const auto& balloon : balloons)
        balloon->removeFromParent();
    for (const auto& bullet : bullets)
        bullet->removeFromParent();
    balloons.clear();
    bullets.clear();
    mouse->setPosition(pyrix::Vec2(gameArea.left() + kMouseInset, gameArea.center().y()));
    spawnFirstBalloons();
}

void ShootBalloonGame::spawnBalloon()
{
    // At ten balloons a timer tick adds nothing, but the timer keeps running.
    if (int(balloons.size()) >= kMaxBalloons)
        return;
    std::uniform_real_distribution<double> unit(0, 1);
    // Side s lies in [30, 60), and x and y keep the whole balloon inside balloonArea; e.g. s 40 in
    // a lane starting at 340 and 360 wide gives x in [360, 680).
    const double s = 30 + 30 * unit(random_);
    const double x = balloonArea.left() + s / 2 + unit(random_) * (balloonArea.width() - s);
    const double y = balloonArea.top() + s / 2 + unit(random_) * (balloonArea.height() - s);
    auto balloon = std::make_shared<Balloon>(pyrix::Vec2(x, y), s, std::bernoulli_distribution()(random_));
    add(balloon);
    balloons.push_back(balloon);
}

void ShootBalloonGame::shoot()
{
    const qint64 now = services_.nowMs();
    // The first shot always passes. After a shot at 1000 ms, a press at 1300 is dropped (300 <
    // 500) and one at 1500 fires.
    if (lastShotTime && now - *lastShotTime < kCooldownMs)
        return;
    auto bullet = std::make_shared<Bullet>(pyrix::Vec2(mouse->position()));
    add(bullet);
    bullets.push_back(bullet);
    services_.soundService().playShootSound();
    lastShotTime = now;
}

void ShootBalloonGame::update(double dt)
{
    PyrixGame::update(dt);
    if (isMovingUp)
        mouse->moveUp(dt);
    if (isMovingDown)
        mouse->moveDown(dt);
    handleBullets();
    // Clearing isPlaying here makes the completion callback fire once per round.
    if (isPlaying && balloons.empty()) {
        isPlaying = false;
        balloonTimer_.stop();
        if (callbacks_.onStateChanged)
            callbacks_.onStateChanged(simultaneously_view::states::kGameComplete);
    }
}

void ShootBalloonGame::handleBullets()
{
    // Iterates a copy because hits and exits erase from bullets mid-loop.
    const std::vector<std::shared_ptr<Bullet>> flying = bullets;
    for (const auto& bullet : flying) {
        const pyrix::Vec2 at(bullet->position());
        const auto hit = std::find_if(balloons.begin(), balloons.end(), [&](const std::shared_ptr<Balloon>& balloon) {
            // A hit is a centre distance under the balloon's radius plus 5 px. The first matching
            // balloon in spawn order is taken, so one pellet pops one balloon.
            return pyrix::Vec2(balloon->position()).distanceTo(at) < balloon->size().x() / 2 + Bullet::kRadius;
        });
        if (hit != balloons.end()) {
            const std::shared_ptr<Balloon> balloon = *hit;
            add(std::make_shared<FireworkEffect>(pyrix::Vec2(balloon->position()), pyrix::Vec2(1, 1),
                                                 FireworkOptions{.alpha = 0.7, .seed = quint32(random_())}));
            bullet->removeFromParent();
            balloon->removeFromParent();
            std::erase(bullets, bullet);
            balloons.erase(hit);
            services_.soundService().playSuccessSound();
            continue;
        }
        // A pellet that misses is dropped only once its centre passes the frame's right edge.
        if (at.x() > gameArea.right()) {
            bullet->removeFromParent();
            std::erase(bullets, bullet);
        }
    }
}

void ShootBalloonGame::render(QPainter& canvas)
{
    PyrixGame::render(canvas);
    canvas.save();
    // Flat ends: a square cap would lengthen each dash by the pen's width (the
    // closed outline has no ends). One pen for both: a frame makes no other.
    canvas.setPen(QPen(Qt::black, kOutlineWidth, Qt::SolidLine, Qt::FlatCap));
    canvas.setBrush(Qt::NoBrush);
    canvas.drawRect(gameArea);
    const double x = balloonArea.left();
    // Dashes are 10 px long every 15 px, the last one cut at the bottom; e.g. a frame 450 tall
    // gets 30 dashes.
    for (double y = gameArea.top(); y < gameArea.bottom(); y += kDashStep)
        canvas.drawLine(QPointF(x, y), QPointF(x, std::min(y + kDash, gameArea.bottom())));
    canvas.restore();
}

bool ShootBalloonGame::onKeyEvent(const QKeyEvent&, const QSet<int>& keysPressed)
{
    // Outside a round the key is left unhandled (false).
    if (!isPlaying)
        return false;
    // Any key event while Space is held calls shoot, so the 500 ms cooldown is what limits repeat
    // shots.
    if (keysPressed.contains(Qt::Key_Space))
        shoot();
    // The flags follow the held-key set, so a released arrow stops its direction at the next key
    // event.
    isMovingUp = keysPressed.contains(Qt::Key_Up);
    isMovingDown = keysPressed.contains(Qt::Key_Down);
    return true;
}

} // namespace shoot_balloon_sv
