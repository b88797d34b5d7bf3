/*
 * Runs the find-the-difference round. initializeGame lays out two copies of one grid of animal
 * pictures, swaps the picture at a random set of places on the right, and records those places in
 * differences. onTapDown hit-tests the tapped half: a difference gets a ring on each half and a
 * found entry, and any other picture gets a fading wrong mark and a time penalty. update counts
 * the round clock down from elapsedSeconds and ends the round at zero. renderTree keeps the still
 * part of the screen in a cached image that sceneChanges marks for redrawing.
 */
#include "games/binocular_vision/simultaneously_view/find_difference/find_difference_game.h"

#include "engine/events/tap_events.h"
#include "game_audio/game_sound_interface.h"
#include "games/binocular_vision/simultaneously_view/components/simultaneous_states.h"
#include "games/binocular_vision/simultaneously_view/find_difference/components/marks.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace find_difference {

// The pool every picture is drawn from; pictureOtherThan needs at least two distinct entries here
// to return.
const QStringList FindDifferenceGame::pictures = {
    QStringLiteral("assets/res/img_cat.png"),    QStringLiteral("assets/res/img_dog.png"),
    QStringLiteral("assets/res/img_fish.png"),   QStringLiteral("assets/res/img_monkey.png"),
    QStringLiteral("assets/res/img_mouse.png"),  QStringLiteral("assets/res/img_rabbit.png"),
    QStringLiteral("assets/res/img_sheep.png"),
};

FindDifferenceGame::FindDifferenceGame(ScreenServices services, FindDifferenceCallbacks callbacks)
    : services_(std::move(services)), callbacks_(std::move(callbacks)), random_(services_.generator())
{
}

std::pair<int, int> FindDifferenceGame::gridSize(int level)
{
    // Levels share a size in pairs: levels 1–2 give 6 rows by 4 columns, 3–4 give 6×6, 5–6 give
    // 8×6, and 7 on give 8×8. Level 0 also maps to 6×4, because integer division truncates toward
    // zero.
    switch ((level - 1) / 2) {
    case 0:
        return {6, 4};
    case 1:
        return {6, 6};
    case 2:
        return {8, 6};
    default:
        return {8, 8};
    }
}

// Each report helper does nothing when its callback is unset, so the game runs without a host
// screen.
void FindDifferenceGame::reportStatus(const QString& status)
{
    if (callbacks_.onStateChanged)
        callbacks_.onStateChanged(status);
}

void FindDifferenceGame::reportTime()
{
    if (callbacks_.onTimeChanged)
        callbacks_.onTimeChanged(remainingSeconds);
}

void FindDifferenceGame::reportProgress()
{
    if (callbacks_.onProgressChanged)
        callbacks_.onProgressChanged(int(foundDifferences.size()), int(differences.size()));
}

std::optional<QFuture<void>> FindDifferenceGame::onLoad()
{
    const pyrix::Vec2 canvas = size();
    add(std::make_shared<DividerLine>(pyrix::Vec2(canvas.x() / 2, 0), pyrix::Vec2(2, canvas.y())));
    marks_ = std::make_shared<MarkLayer>();
    add(marks_);
    initializeGame();
    return std::nullopt;
}

void FindDifferenceGame::onGameResize(const pyrix::Vec2& size)
{
    PyrixGame::onGameResize(size);
    sceneDirty_ = true;
}

void FindDifferenceGame::sceneChanges()
{
    // Dirty now covers any draw before the next tick; the second flag redraws once more after that
    // tick has applied the pending adds and removes.
    sceneDirty_ = true;
    sceneChangesAtNextTick_ = true;
}

void FindDifferenceGame::renderTree(QPainter& canvas)
{
    // Rounded up so the scene image covers a fractional canvas; a size change alone also forces a
    // rebuild.
    const QSize canvasSize(int(std::ceil(size().x())), int(std::ceil(size().y())));
    if (sceneDirty_ || scene_.size() != canvasSize) {
        scene_ = QImage(canvasSize, QImage::Format_ARGB32_Premultiplied);
        scene_.fill(backgroundColor());
        QPainter painter(&scene_);
        // Hidden while the scene is painted, so the fading marks stay out of the cached picture
        // and are drawn fresh each frame below.
        if (marks_)
            marks_->hidden = true;
        PyrixGame::renderTree(painter);
        if (marks_)
            marks_->hidden = false;
        sceneDirty_ = false;
    }
    canvas.drawImage(QPointF(0, 0), scene_);
    if (marks_)
        marks_->renderTree(canvas);
}

void FindDifferenceGame::start()
{
    // Every difference of this layout found: a round started now (its card
    // taken away) plays the next layout.
    if (!differences.empty() && foundDifferences.size() == differences.size())
        initializeGame();
    isPlaying = true;
    remainingSeconds = kRoundSeconds;
    elapsedSeconds = 0;
    reportStatus(QStringLiteral("训练开始"));
    reportTime();
}

void FindDifferenceGame::reset()
{
    isPlaying = false;
    remainingSeconds = kRoundSeconds;
    elapsedSeconds = 0;
    // The level returns to 1 before the layout, so initializeGame sizes the grid for level 1.
    level = 1;
    reportStatus(QStringLiteral("准备开始"));
    reportTime();
    removeEffects();
    initializeGame();
}

void FindDifferenceGame::gameComplete()
{
    isPlaying = false;
    // The level rises before the status goes out, so the screen's handler reads the new level; the
    // next layout comes later, from start or the dialog.
    ++level;
    reportStatus(simultaneously_view::states::kAllFound);
}

void FindDifferenceGame::gameOver()
{
    isPlaying = false;
    reportStatus(simultaneously_view::states::kTimeUp);
}

void FindDifferenceGame::removeEffects()
{
    // A wrong mark may have faded and left by itself.
    for (auto& effect : effects_)
        effect->removeFromParent();
    effects_.clear();
}

void FindDifferenceGame::addEffect(std::shared_ptr<pyrix::PositionComponent> effect, pyrix::Component& parent)
{
    parent.add(effect);
    effects_.push_back(std::move(effect));
}

QString FindDifferenceGame::randomPicture()
{
    return pictures[std::uniform_int_distribution<int>(0, int(pictures.size()) - 1)(random_)];
}

QString FindDifferenceGame::pictureOtherThan(const QString& picture)
{
    QString drawn = randomPicture();
    // Draws again until the result differs; with seven pictures each draw succeeds with chance
    // 6/7.
    while (drawn == picture)
        drawn = randomPicture();
    return drawn;
}

bool FindDifferenceGame::isDifference(int index) const
{
    // A difference at grid index i is stored as the pair (i, i); the index is the same on both
    // halves.
    return std::find(differences.begin(), differences.end(), std::pair(index, index)) != differences.end();
}

bool FindDifferenceGame::isFound(int index) const
{
    return std::find(foundDifferences.begin(), foundDifferences.end(), std::pair(index, index)) !=
           foundDifferences.end();
}

void FindDifferenceGame::initializeGame()
{
    removeEffects();
    for (auto& element : leftElements)
        element->removeFromParent();
    for (auto& element : rightElements)
        element->removeFromParent();
    leftElements.clear();
    rightElements.clear();
    differences.clear();
    foundDifferences.clear();
    toppedUpDifferences = 0;

    const auto [rows, cols] = gridSize(level);
    const int n = rows * cols;
    elementCount = n;
    const pyrix::Vec2 canvas = size();
    const double w = canvas.x();
    const double h = canvas.y();
    // With a canvas 1000 wide: margin 100 and a usable half width of 500 − 200 = 300, so 4 columns
    // give a pitch of 75. Rows share the height minus a band of 50 at the top and at the bottom.
    const double margin = 0.1 * w;
    const double columnPitch = (w / 2 - 2 * margin) / cols;
    const double rowPitch = (h - 100) / rows;
    const double half = GameElement::kSide / 2;
    auto cornerOf = [&](int i) {
        const int row = i / cols;
        const int column = i % cols;
        return pyrix::Vec2(margin + column * columnPitch + columnPitch / 2 - half,
                           50 + row * rowPitch + rowPitch / 2 - half);
    };

    // 2n colour flags with exactly n set, shuffled together: the first n go to the left half and
    // the rest to the right. Both halves together hold as many set flags as unset ones, but a
    // single half may not.
    std::vector<bool> colours(size_t(2) * n);
    std::fill(colours.begin(), colours.begin() + n, true);
    std::shuffle(colours.begin(), colours.end(), random_);

    for (int i = 0; i < n; ++i) {
        auto element = std::make_shared<GameElement>(randomPicture(), colours[i], cornerOf(i));
        add(element);
        leftElements.push_back(std::move(element));
    }

    // Each place differs with chance 0.4 until half the grid differs: on a 24-place grid this loop
    // makes at most 12 differences.
    const int cap = n / 2;
    std::uniform_real_distribution<double> chance(0, 1);
    for (int i = 0; i < n; ++i) {
        const QString& left = leftElements[i]->imagePath;
        const bool differs = chance(random_) < 0.4 && int(differences.size()) < cap;
        const QString picture = differs ? pictureOtherThan(left) : left;
        if (differs)
            differences.emplace_back(i, i);
        auto element = std::make_shared<GameElement>(picture, colours[size_t(n) + i],
                                                     cornerOf(i) + pyrix::Vec2(w / 2, 0));
        add(element);
        rightElements.push_back(std::move(element));
    }

    // Too few by chance: more, always blue, at places drawn until a new one comes up.
    std::uniform_int_distribution<int> place(0, n - 1);
    // Tops up to a quarter of the grid: on 24 places, fewer than 6 differences are raised to 6. A
    // drawn place that already differs is skipped, and the replacement keeps the old picture's
    // position and size.
    while (int(differences.size()) < cap / 2) {
        const int i = place(random_);
        if (isDifference(i))
            continue;
        std::shared_ptr<GameElement> old = rightElements[i];
        old->removeFromParent();
        auto element = std::make_shared<GameElement>(pictureOtherThan(leftElements[i]->imagePath), false,
                                                     pyrix::Vec2(old->position()), pyrix::Vec2(old->size()));
        add(element);
        rightElements[i] = std::move(element);
        differences.emplace_back(i, i);
        ++toppedUpDifferences;
    }
    // The cached scene is rebuilt, and the host sees 0 found of the new total.
    sceneChanges();
    reportProgress();
}

bool FindDifferenceGame::onTapDown(pyrix::TapDownEvent& event)
{
    if (!isPlaying)
        return true;
    const pyrix::Vec2& point = event.canvasPosition();
    // A tap left of the canvas middle is tested against the left half, any other tap against the
    // right; the position matched in the half is the grid index.
    const auto& half = point.x() < size().x() / 2 ? leftElements : rightElements;
    int index = -1;
    for (int i = 0; i < int(half.size()); ++i) {
        const std::optional<pyrix::Vec2> local = half[i]->parentToLocal(point);
        if (local && half[i]->containsLocalPoint(*local)) {
            index = i;
            break;
        }
    }
    // A tap on empty space or on a difference already found does nothing, so a difference cannot
    // be counted twice.
    if (index < 0 || isFound(index))
        return true;
    if (!isDifference(index)) {
        const GameElement& element = *half[index];
        addEffect(std::make_shared<WrongMarkEffect>(pyrix::Vec2(element.position()), element.size() * 1.2),
                  marks_ ? static_cast<pyrix::Component&>(*marks_) : *this);
        services_.soundService().playFailedSound();
        // The penalty goes into elapsedSeconds, so the clock shown drops by 5 at the next update,
        // not here.
        elapsedSeconds += kPenaltySeconds;
        reportStatus(QStringLiteral("错误! -5秒"));
        return true;
    }
    foundDifferences.emplace_back(index, index);
    // One ring on each half at the same index, red on the left and blue on the right. Each ring is
    // 1.2 times the picture and shifted back by 0.1 of its size, so it sits centred on it.
    for (const auto* elements : {&leftElements, &rightElements}) {
        const GameElement& element = *(*elements)[index];
        const pyrix::Vec2 size = element.size();
        addEffect(std::make_shared<CircleEffect>(elements == &leftElements, element.position() - size * 0.1,
                                                 size * 1.2),
                  *this);
    }
    sceneChanges();
    services_.soundService().playSuccessSound();
    reportProgress();
    if (foundDifferences.size() == differences.size())
        gameComplete();
    return true;
}

void FindDifferenceGame::update(double dt)
{
    // The base tick runs first, so pending adds and removes are applied before the scene is marked
    // for redrawing.
    PyrixGame::update(dt);
    // The tick has just applied what the last layout or tap added and removed.
    if (sceneChangesAtNextTick_) {
        sceneChangesAtNextTick_ = false;
        sceneDirty_ = true;
    }
    if (isPlaying) {
        elapsedSeconds += dt;
        // Whole seconds left, rounded up: elapsed 0.3 gives 60 and no report, elapsed 1.0 gives
        // 59, and after a 5-second penalty elapsed 5.2 gives 55.
        const int left = int(std::ceil(kRoundSeconds - elapsedSeconds));
        if (left != remainingSeconds) {
            // A penalty past the end shows 0, not a negative value; reaching 0 ends the round
            // once, since gameOver clears isPlaying.
            remainingSeconds = std::clamp(left, 0, kRoundSeconds);
            reportTime();
            if (remainingSeconds < 1)
                gameOver();
        }
    }
    flash(dt);
}

} // namespace find_difference
