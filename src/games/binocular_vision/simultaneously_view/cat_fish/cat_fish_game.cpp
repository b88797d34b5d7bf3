/*
 * Runs the falling-fish game. The cat moves left and right along the bottom on the arrow flags,
 * and fish spawn above the top at random gaps and fall. A fish overlapping the cat's catch box
 * scores 10 and leaves a firework. The round lasts kGameSeconds of summed frame time. Score,
 * seconds left and status go out through callbacks that may be empty. update drives the clock,
 * spawning and catching only while isPlaying, and endGame stops the round and clears the fish.
 */
#include "games/binocular_vision/simultaneously_view/cat_fish/cat_fish_game.h"

#include "game_audio/game_sound_interface.h"
#include "games/binocular_vision/simultaneously_view/components/arrow_keys.h"
#include "games/binocular_vision/simultaneously_view/components/simultaneous_states.h"
#include "games/kit/firework_component.h"

#include <cmath>

namespace cat_fish {

// One namespace-level value shared by every CatFishGame; the cat moves catSpeed·dt pixels per
// frame while a flag is set.
double catSpeed = 0;

namespace {
constexpr double kCatWidth = 100;
constexpr double kCatHeight = 80;
constexpr double kBurstSide = 100;
} // namespace

CatFishGame::CatFishGame(ScreenServices services, CatFishCallbacks callbacks)
    : services_(std::move(services)), callbacks_(std::move(callbacks)), random_(services_.generator())
{
}

void CatFishGame::reportScore()
{
    if (callbacks_.onScoreChanged)
        callbacks_.onScoreChanged(score);
}

void CatFishGame::reportTime(int seconds)
{
    if (callbacks_.onTimeChanged)
        callbacks_.onTimeChanged(seconds);
}

void CatFishGame::reportStatus(const QString& status)
{
    if (callbacks_.onStateChanged)
        callbacks_.onStateChanged(status);
}

std::optional<QFuture<void>> CatFishGame::onLoad()
{
    const pyrix::Vec2 canvas = size();
    // catchBox treats the cat's position as its top-left corner, so this puts an 80 px tall cat 20
    // px above the bottom.
    cat = std::make_shared<CatComponent>(pyrix::Vec2((canvas.x() - 120) / 2, canvas.y() - 100),
                                         pyrix::Vec2(kCatWidth, kCatHeight), bean);
    cat->setGame(this);
    add(cat);
    return std::nullopt;
}

void CatFishGame::start()
{
    isPlaying = true;
    score = 0;
    elapsedSeconds = 0;
    spawnTimer = 0;
    // The first fish comes 0.5 s after start; later gaps are drawn from [0.5, 1.5).
    nextSpawnInterval = 0.5;
    reportStatus(QStringLiteral("训练开始"));
    reportScore();
    reportTime(kGameSeconds);
}

void CatFishGame::reset()
{
    isPlaying = false;
    score = 0;
    elapsedSeconds = 0;
    removeAllFishes();
    cat->position().setX(size().x() / 2);
    reportStatus(QStringLiteral("准备开始"));
    reportScore();
    reportTime(kGameSeconds);
}

void CatFishGame::endGame()
{
    isPlaying = false;
    reportStatus(simultaneously_view::states::kTrainingOver);
    removeAllFishes();
}

void CatFishGame::removeAllFishes()
{
    // Each fish leaves the scene before the list is emptied.
    for (const auto& fish : fishes)
        fish->removeFromParent();
    fishes.clear();
}

void CatFishGame::spawnFish()
{
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_int_distribution<int> extraSpeed(0, 49);
    std::bernoulli_distribution coin;
    // Sides run from 40 to 50 px. x spreads over the width less 50 px, and y = −50 starts the fish
    // above the top edge. Fall values are whole numbers from 150 to 199, and blue has even odds.
    const double s = 40 + 10 * unit(random_);
    const double r = unit(random_);
    const double fall = 150 + extraSpeed(random_);
    const bool blue = coin(random_);
    auto fish = std::make_shared<FishComponent>(pyrix::Vec2(r * (size().x() - 50), -50), s, fall, blue);
    fish->setGame(this);
    add(fish);
    fishes.push_back(fish);
}

QRectF CatFishGame::catchBox() const
{
    const double w = cat->size().x();
    const double h = cat->size().y();
    const QPointF centre(cat->position().x() + w / 2, cat->position().y() + h / 2);
    // The catch box is the middle 60% of the cat's width and 40% of its height. A 100×80 cat at
    // (450, 520) has centre (500, 560) and catches in x 470–530, y 544–576.
    return QRectF(centre.x() - 0.3 * w, centre.y() - 0.2 * h, 0.6 * w, 0.4 * h);
}

bool CatFishGame::checkCollision(const FishComponent& fish)
{
    const QRectF box = catchBox();
    const double left = fish.position().x();
    const double top = fish.position().y();
    const double right = left + fish.size().x();
    const double bottom = top + fish.size().y();
    // The comparisons are strict, so boxes that only touch at an edge do not count.
    if (!(box.right() > left && right > box.left() && box.bottom() > top && bottom > box.top()))
        return false;
    add(std::make_shared<FireworkEffect>(pyrix::Vec2((left + right) / 2, (top + bottom) / 2),
                                         pyrix::Vec2(kBurstSide, kBurstSide),
                                         FireworkOptions{.seed = quint32(random_())}));
    return true;
}

void CatFishGame::update(double dt)
{
    PyrixGame::update(dt);
    if (!isPlaying)
        return;
    elapsedSeconds += dt;
    // Seconds left drop on whole seconds. At 0.9 s elapsed it still shows kGameSeconds, and once
    // elapsed reaches kGameSeconds it is 0 and the round ends.
    const int left = kGameSeconds - int(std::floor(elapsedSeconds));
    reportTime(left);
    if (left <= 0) {
        endGame();
        return;
    }
    // Each bound is tested before the move: the cat may pass it by one frame's movement.
    if (isMovingLeft && cat->position().x() > 0)
        cat->position().setX(cat->position().x() - catSpeed * dt);
    if (isMovingRight && cat->position().x() < size().x() - cat->size().x())
        cat->position().setX(cat->position().x() + catSpeed * dt);

    spawnTimer += dt;
    // Only one fish can spawn per frame, and the timer restarts from 0 rather than carrying over
    // the excess.
    if (spawnTimer >= nextSpawnInterval) {
        spawnTimer = 0;
        spawnFish();
        nextSpawnInterval = 0.5 + std::uniform_real_distribution<double>(0, 1)(random_);
    }

    const double bottom = size().y();
    // Iterates a copy because caught or fallen fish are erased from fishes inside the loop.
    const std::vector<std::shared_ptr<FishComponent>> falling = fishes;
    for (const auto& fish : falling) {
        // A fish whose top is below the canvas is dropped without score and is not tested.
        const bool gone = fish->position().y() > bottom;
        const bool caught = !gone && checkCollision(*fish);
        if (caught) {
            score += 10;
            services_.soundService().playSuccessSound();
            reportScore();
        }
        if (gone || caught) {
            fish->removeFromParent();
            std::erase(fishes, fish);
        }
    }
    // flash runs only while playing, after this frame's fish.
    flash(dt);
}

// Every event counts as handled, playing or not, so that a release made while
// the game stands still clears its flag.
bool CatFishGame::onKeyEvent(const QKeyEvent& event, const QSet<int>&)
{
    // The arrow flags are updated here even while stopped, so keys held down at start already
    // steer.
    simultaneously_view::applyArrowKey(event, isMovingLeft, isMovingRight);
    return true;
}

} // namespace cat_fish
