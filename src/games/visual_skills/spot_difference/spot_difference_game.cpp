/*
 * Runs one spot-difference round on the pyrix engine. onLoad builds the raster, two ShapeScene
 * halves sharing one image table, and the divider. startGame deals a left scatter and a changed
 * right copy through deal, which records the difference positions in left-half coordinates. Taps
 * are folded onto the left half and matched by checkDifference, which rings both halves, counts
 * down remainingDifferences and reports through the callbacks. rings_ tracks every ring added, so
 * layOut can shift the right-half rings on resize and removeRings can reach rings not yet mounted.
 */
#include "games/visual_skills/spot_difference/spot_difference_game.h"

#include "engine/components/shapes/circle_component.h"
#include "engine/components/shapes/rectangle_component.h"
#include "engine/events/position_info.h"
#include "game_audio/game_sound_interface.h"
#include "games/raster/raster_component.h"
#include "games/visual_skills/spot_difference/shape_scene.h"

#include <algorithm>

namespace spot_difference {
namespace {

const QColor kDividerColor = QColor::fromRgba(0xFF000000);
const QColor kRingColor = QColor::fromRgba(0xFFF44336);

} // namespace

// random_ is built from services_.generator(). This works only because services_ is declared, and
// so initialised, before random_.
SpotDifferenceGame::SpotDifferenceGame(ScreenServices services, SpotDifferenceCallbacks callbacks)
    : services_(std::move(services)), callbacks_(std::move(callbacks)), random_(services_.generator())
{
}

SpotDifferenceGame::~SpotDifferenceGame() = default;

std::optional<QFuture<void>> SpotDifferenceGame::onLoad()
{
    add(std::make_shared<raster::RasterComponent>(*this));
    const pyrix::Vec2 canvas = size();
    // Remembered so that layOut can work out how far the right half moves.
    halfWidth_ = canvas.x() / 2;
    leftScene = std::make_shared<ShapeScene>(pyrix::Vec2(0, 0), pyrix::Vec2(halfWidth_, canvas.y()));
    rightScene = std::make_shared<ShapeScene>(pyrix::Vec2(halfWidth_, 0), pyrix::Vec2(halfWidth_, canvas.y()));
    const ShapeScene::Images images = ShapeScene::loadImages();
    leftScene->images = images;
    rightScene->images = images;
    add(leftScene);
    add(rightScene);
    divider_ = std::make_shared<pyrix::RectangleComponent>(
        pyrix::RectangleComponent::Options{.position = pyrix::Vec2(halfWidth_ - 1, 0.2 * canvas.y()),
                                           .size = pyrix::Vec2(2, 0.6 * canvas.y()),
                                           .paint = pyrix::Paint(kDividerColor)});
    add(divider_);
    // Leaves the game paused and not playing, with empty halves, until a start comes.
    showEmptyScene();
    if (startPending_) {
        startPending_ = false;
        startGame();
    }
    return std::nullopt;
}

void SpotDifferenceGame::onGameResize(const pyrix::Vec2& size)
{
    PyrixGame::onGameResize(size);
    if (leftScene)
        layOut(size);
}

void SpotDifferenceGame::layOut(const pyrix::Vec2& canvas)
{
    const double half = canvas.x() / 2;
    // Example: a canvas going from 800 to 1000 wide moves the half from 400 to 500, a shift of
    // 100. Right-half rings move 100 px right, while left rings stay, since the left half still
    // starts at 0.
    const double shift = half - halfWidth_;
    halfWidth_ = half;
    leftScene->setSize(pyrix::Vec2(half, canvas.y()));
    rightScene->setPosition(pyrix::Vec2(half, 0));
    rightScene->setSize(pyrix::Vec2(half, canvas.y()));
    divider_->setPosition(pyrix::Vec2(half - 1, 0.2 * canvas.y()));
    divider_->setSize(pyrix::Vec2(2, 0.6 * canvas.y()));
    for (Ring& ring : rings_)
        if (ring.rightHalf)
            ring.circle->setPosition(ring.circle->position() + pyrix::Vec2(shift, 0));
}

void SpotDifferenceGame::showEmptyScene()
{
    leftScene->shapes.clear();
    rightScene->shapes.clear();
    isPaused = true;
    isPlaying = false;
}

void SpotDifferenceGame::startGame()
{
    if (!leftScene) {
        startPending_ = true;
        return;
    }
    removeRings(false);
    differencePositions.clear();
    foundPositions.clear();
    isPaused = false;
    isPlaying = true;
    generateShapesAndDifferences();
}

void SpotDifferenceGame::generateShapesAndDifferences()
{
    // The shapes are generated for a single half's width, so their positions are valid in both
    // halves.
    std::vector<ShapeData> left = ShapeGenerator::generateShapes(size().x() / 2, size().y(), random_);
    std::vector<ShapeData> right = ShapeGenerator::createDifferences(left, random_);
    deal(std::move(left), std::move(right));
}

void SpotDifferenceGame::deal(std::vector<ShapeData> left, std::vector<ShapeData> right)
{
    // Computed before the lists are moved into the scenes. It holds 0 to 5 positions, one per
    // differing index.
    differencePositions = ShapeGenerator::getDifferencePositions(left, right);
    leftScene->shapes = std::move(left);
    rightScene->shapes = std::move(right);
    remainingDifferences = int(differencePositions.size());
    if (callbacks_.onRemainingChanged)
        callbacks_.onRemainingChanged(remainingDifferences);
}

void SpotDifferenceGame::onTapDown(pyrix::TapDownInfo& info)
{
    pyrix::Vec2 point = info.eventPosition().widget();
    // Example: on an 800-wide canvas a tap at x = 450 becomes x = 50, the matching place in the
    // left half.
    const double half = size().x() / 2;
    if (point.x() >= half)
        point = point - pyrix::Vec2(half, 0);
    checkDifference(point);
}

void SpotDifferenceGame::checkDifference(const pyrix::Vec2& point)
{
    // Taps are ignored while paused or after the round has ended.
    if (!isPlaying || isPaused)
        return;
    // A tap within 30 px of a place already found returns early, with no sound and no callback.
    for (const pyrix::Vec2& found : foundPositions)
        if (found.distanceTo(point) < kHitRadius)
            return;
    bool hit = false;
    for (const pyrix::Vec2& place : differencePositions) {
        // A found place can no longer be hit, even if the tap is near it.
        if (std::find(foundPositions.begin(), foundPositions.end(), place) != foundPositions.end())
            continue;
        if (place.distanceTo(point) >= kHitRadius)
            continue;
        hit = true;
        foundPositions.push_back(place);
        --remainingDifferences;
        services_.soundService().playSuccessSound();
        // One ring goes on the left half and one at the same place shifted by half the width, on
        // the right half.
        addCircleMark(place);
        addCircleMark(place + pyrix::Vec2(size().x() / 2, 0));
        if (remainingDifferences == 0) {
            // The pair just queued joins the tree next frame and stays under the
            // result card; the earlier rings go now.
            removeRings(true);
            foundPositions.clear();
            gameComplete();
        }
        // A tap finds at most one difference, even if two lie within reach.
        break;
    }
    // The failure sound plays when no unfound difference lies within 30 px.
    if (!hit)
        services_.soundService().playFailedSound();
    // The count is reported after every judged tap, including misses.
    if (callbacks_.onRemainingChanged)
        callbacks_.onRemainingChanged(remainingDifferences);
}

void SpotDifferenceGame::addCircleMark(const pyrix::Vec2& position)
{
    // The position is offset by the radius, so the ring's centre lands on the given point.
    auto ring = std::make_shared<pyrix::CircleComponent>(
        pyrix::CircleComponent::Options{.radius = kRingRadius,
                                        .position = position - pyrix::Vec2(kRingRadius, kRingRadius),
                                        .paint = pyrix::Paint::stroke(kRingColor, 2)});
    // The half a ring belongs to is decided by the point's x against the current half width.
    rings_.push_back({ring, position.x() >= size().x() / 2});
    add(ring);
}

void SpotDifferenceGame::removeRings(bool mountedOnly)
{
    // Removes every CircleComponent child.
    removeWhere([](pyrix::Component& child) { return dynamic_cast<pyrix::CircleComponent*>(&child) != nullptr; });
    if (!mountedOnly) {
        // A pair still queued from the last find of the round before.
        for (Ring& ring : rings_)
            if (!ring.circle->isMounted())
                remove(ring.circle);
        rings_.clear();
        return;
    }
    // With mountedOnly, rings still queued (the last pair of a finished round) stay in rings_.
    // This lets layOut still move them and a later removeRings(false) still remove them.
    std::erase_if(rings_, [](const Ring& ring) { return ring.circle->isMounted(); });
}

std::vector<std::shared_ptr<pyrix::CircleComponent>> SpotDifferenceGame::rings() const
{
    std::vector<std::shared_ptr<pyrix::CircleComponent>> circles;
    for (const Ring& ring : rings_)
        circles.push_back(ring.circle);
    return circles;
}

void SpotDifferenceGame::gameComplete()
{
    // Ends the round. Taps are then ignored, and resumeGame cannot unpause until the next
    // startGame.
    isPaused = true;
    isPlaying = false;
    if (callbacks_.onGameComplete)
        callbacks_.onGameComplete();
}

void SpotDifferenceGame::resumeGame()
{
    // Only a round in progress can be resumed. After completion the game stays paused.
    if (isPlaying)
        isPaused = false;
}

} // namespace spot_difference
