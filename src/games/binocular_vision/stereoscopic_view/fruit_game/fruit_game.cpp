/*
 * Runs the timed sorting round. Three baskets at the three depths sit along the bottom, with
 * fruits scattered over the field above them. Each frame while playing, it counts down, judges
 * held fruits against baskets, and spawns one fruit per kSpawnSeconds up to an area-based limit. A
 * right basket adds 10, removes the fruit and spawns another. A wrong one takes 5, never below
 * zero, and sends the fruit home. Score, time, state and playing go out through the callbacks.
 * reset refills the field for start, and endGame empties it.
 */
#include "games/binocular_vision/stereoscopic_view/fruit_game/fruit_game.h"

#include "game_audio/game_sound_interface.h"
#include "games/binocular_vision/stereoscopic_view/fruit_game/components/score_text.h"
#include "games/kit/draw_helper.h"
#include "games/kit/firework_component.h"
#include "games/kit/game_dialogs.h"

#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace fruit_game {

FruitGame::FruitGame(ScreenServices services, stereoscopic_view::PlayCallbacks callbacks)
    : services_(std::move(services)),
      callbacks_(std::move(callbacks)),
      random_(services_.generator()),
      pairs_(std::make_shared<stereoscopic_view::PicturePairs>())
{
}

std::optional<QFuture<void>> FruitGame::onLoad()
{
    setupBaskets();
    generateInitialFruits();
    return std::nullopt;
}

void FruitGame::setupBaskets()
{
    const double w = size().x();
    const double h = size().y();
    // Four equal gaps surround the three baskets. For w = 1000 the gap is 160, and the baskets
    // start at x = 160, 440 and 720, 110 px above the bottom.
    const double gap = (w - 3 * Basket::kWidth) / 4;
    for (int i = 0; i < 3; ++i) {
        auto basket = std::make_shared<Basket>(kDepths[size_t(i)],
                                               pyrix::Vec2(gap + i * (gap + Basket::kWidth), h - 110), pairs_);
        baskets.push_back(basket);
        add(basket);
    }
}

int FruitGame::fruitLimit()
{
    // Only the field above the bottom 250 px counts. If the height is 250 or less, the limit is
    // zero or below and spawnFruit returns before dividing by it.
    const double area = size().x() * (size().y() - 250);
    return std::min(int(std::floor(area / kAreaPerFruit)), kMostFruits);
}

void FruitGame::spawnFruit(std::optional<StereoDepth> forcedDepth)
{
    const double w = size().x();
    const double h = size().y();
    const double area = w * (h - 250);
    const int limit = fruitLimit();
    // The list, not the children: additions and removals reach those a frame later.
    if (int(fruits.size()) >= limit)
        return;
    std::uniform_int_distribution<int> third(0, 2);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const FruitType type = kFruitTypes[third(random_)];
    const StereoDepth depth = forcedDepth ? *forcedDepth : kDepths[size_t(third(random_))];
    // Half the side of a square of area / limit, at most 100. On 1000 × 850 with a limit of 10, it
    // is about 122, so 100.
    const double spacing = std::min(std::sqrt(area / limit) / 2, 100.0);
    std::optional<pyrix::Vec2> place;
    // Candidates are tried up to 20 times, with x between 10 % and 90 % of the width. Spacing is
    // measured between top-left corners.
    for (int attempt = 0; attempt < 20 && !place; ++attempt) {
        const pyrix::Vec2 candidate(0.1 * w + unit(random_) * 0.8 * w, unit(random_) * (h - 250));
        const bool apart = std::all_of(fruits.begin(), fruits.end(), [&](const auto& fruit) {
            return candidate.distanceTo(fruit->position()) >= spacing;
        });
        if (apart)
            place = candidate;
    }
    // After 20 crowded tries, any place on the field is taken without the spacing check.
    if (!place)
        place = pyrix::Vec2(unit(random_) * (w - Fruit::kSide), unit(random_) * (h - 250));
    auto fruit = std::make_shared<Fruit>(type, depth, *place, pairs_);
    fruits.push_back(fruit);
    add(fruit);
}

void FruitGame::generateInitialFruits()
{
    // One fruit of each depth comes first, so every basket has a match when the limit allows at
    // least three.
    for (StereoDepth depth : kDepths)
        spawnFruit(depth);
    while (int(fruits.size()) < fruitLimit())
        spawnFruit();
}

void FruitGame::update(double dt)
{
    PyrixGame::update(dt);
    if (!isPlaying)
        return;
    elapsedTime += dt;
    // The remaining time is rounded up to whole seconds, so a fraction of a second still shows as
    // 1.
    callbacks_.time(int(std::ceil(kPlaySeconds - elapsedTime)));
    if (elapsedTime >= kPlaySeconds) {
        endGame();
        return;
    }
    judgeBaskets();
    spawnTimer += dt;
    if (spawnTimer >= kSpawnSeconds) {
        spawnTimer = 0;
        spawnFruit();
    }
}

void FruitGame::judgeBaskets()
{
    // Works on a copy, because handleFruitInBasket erases from fruits and spawnFruit appends to it
    // during the loop.
    const std::vector<std::shared_ptr<Fruit>> dragged = fruits;
    for (const auto& fruit : dragged) {
        // Only held fruits are judged. sendHome clears isDragging, so a rejected fruit is not
        // judged again until it is gripped anew.
        if (!fruit->isDragging || fruit->isReturning)
            continue;
        for (const auto& basket : baskets) {
            if (!basket->checkCollision(*fruit))
                continue;
            if (basket->depth == fruit->depth) {
                handleFruitInBasket(fruit, basket);
                services_.soundService().playSuccessSound();
            } else {
                // The reported change is the real drop: from a score of 3 the score becomes 0 and
                // "-3" is shown.
                const int before = score;
                score = std::max(score - 5, 0);
                callbacks_.score(score);
                services_.soundService().playFailedSound();
                addScoreText(*fruit, score - before);
                fruit->sendHome();
            }
            // Only the first basket that contains the fruit's centre counts.
            break;
        }
    }
}

void FruitGame::addScoreText(const Fruit& fruit, int change)
{
    add(std::make_shared<ScoreText>(pyrix::Vec2(fruit.position().x(), fruit.position().y() - 30), change));
}

void FruitGame::handleFruitInBasket(const std::shared_ptr<Fruit>& fruit, const std::shared_ptr<Basket>&)
{
    score += 10;
    const pyrix::Vec2 centre = fruit->position() + fruit->size() * 0.5;
    add(std::make_shared<FireworkEffect>(centre, pyrix::Vec2(100, 100)));
    addScoreText(*fruit, 10);
    // The fruit leaves the list at once so that spawnFruit below sees the freed slot.
    std::erase(fruits, fruit);
    remove(fruit);
    callbacks_.score(score);
    spawnFruit();
}

void FruitGame::render(QPainter& canvas)
{
    // With no paint device, a ratio of 1 is assumed.
    const qreal ratio = canvas.device() ? canvas.device()->devicePixelRatioF() : 1.0;
    const QSize field(int(std::ceil(size().x() * ratio)), int(std::ceil(size().y() * ratio)));
    // The background dots are cached and redrawn only when the size or pixel ratio changes. An 800
    // × 600 field at ratio 2 gives a 1600 × 1200 image.
    if (dots_.size() != field || dots_.devicePixelRatio() != ratio) {
        dots_ = QImage(field, QImage::Format_ARGB32_Premultiplied);
        dots_.setDevicePixelRatio(ratio);
        // A new QImage's pixels are undefined, so it is cleared before the dots are drawn.
        dots_.fill(Qt::transparent);
        QPainter painter(&dots_);
        DrawHelper::drawBackgroundDots(painter, size());
    }
    // The dots go under every child component.
    canvas.drawImage(QPointF(0, 0), dots_);
    PyrixGame::render(canvas);
}

void FruitGame::clearFruits()
{
    for (const auto& fruit : fruits)
        remove(fruit);
    fruits.clear();
}

void FruitGame::start()
{
    // start does not refill the field; it relies on onLoad or reset having placed fruits.
    setPlaying(true);
    score = 0;
    elapsedTime = 0;
    callbacks_.score(0);
    callbacks_.playing(true);
    callbacks_.state(stereoscopic_view::kPlayingState);
    callbacks_.time(int(kPlaySeconds));
}

void FruitGame::reset()
{
    // The field is cleared and filled again, so the next start begins with a full set.
    setPlaying(false);
    score = 0;
    elapsedTime = 0;
    callbacks_.score(0);
    callbacks_.playing(false);
    callbacks_.state(stereoscopic_view::kReadyState);
    callbacks_.time(int(kPlaySeconds));
    clearFruits();
    generateInitialFruits();
}

void FruitGame::endGame()
{
    setPlaying(false);
    callbacks_.playing(false);
    callbacks_.state(noticeRequest(QStringLiteral("本轮结束\n得分: %1").arg(score)));
    // The field stays empty after the round until reset or restart.
    clearFruits();
}

void FruitGame::restart()
{
    reset();
    start();
}

} // namespace fruit_game
