/*
 * Plays the depth-order round. onLoad places three discs in a row and deals their separations.
 * Each tap is checked against the next expected separation. A wrong tap reports a failure through
 * judgeAnswer. The third right tap reports success through onResult. resetRound re-deals the fixed
 * separations over the discs in the order the last shuffle left them, then reshuffles for the next
 * deal.
 */
#include "games/binocular_vision/stereoscopic_view/depth_sort/depth_sort_game.h"

#include "engine/events/tap_events.h"
#include "game_audio/game_sound_interface.h"
#include "games/kit/firework_component.h"

#include <algorithm>

namespace depth_sort {

DepthSortGame::DepthSortGame(ScreenServices services, GameCallbacks callbacks)
    : services_(std::move(services)), callbacks_(std::move(callbacks)), random_(services_.generator())
{
}

// The values are fixed and nearest first; a larger separation stands nearer.
void DepthSortGame::generateSeparations() { separations = {20, 12.5, 5}; }

std::optional<QFuture<void>> DepthSortGame::onLoad()
{
    const double w = size().x();
    const double h = size().y();
    generateSeparations();
    // Discs sit at a quarter, half and three quarters of the width. For example, 800×600 gives
    // side 120 at x = 200, 400 and 600.
    const double side = 0.2 * std::min(w, h);
    for (int i = 0; i < kDiscs; ++i) {
        auto shape = std::make_shared<DepthShape>(glasses, separations[size_t(i)],
                                                  pyrix::Vec2((0.25 + 0.25 * i) * w, h / 2), side);
        add(shape);
        shapes_.push_back(shape);
    }
    // Only the vector's order changes here. The discs keep their separations until resetRound
    // assigns them in this new order.
    shuffleShapes();
    return std::nullopt;
}

void DepthSortGame::shuffleShapes()
{
    std::shuffle(shapes_.begin(), shapes_.end(), random_);
}

void DepthSortGame::start()
{
    isPlaying = true;
    announce(callbacks_, stereoscopic_view::kStartedState);
}

void DepthSortGame::setGlassesType(GlassesType glassesType)
{
    glasses = glassesType;
    for (const auto& shape : shapes_) {
        shape->glasses = glassesType;
        shape->needsRedraw = true;
    }
    nextIndex = 0;
    resetRound();
}

void DepthSortGame::resetRound()
{
    nextIndex = 0;
    generateSeparations();
    for (size_t i = 0; i < shapes_.size(); ++i) {
        shapes_[i]->separation = separations[i];
        shapes_[i]->isCorrect = false;
        shapes_[i]->needsRedraw = true;
    }
    shuffleShapes();
}

bool DepthSortGame::onTapDown(pyrix::TapDownEvent& event)
{
    // Taps are ignored until start.
    if (!isPlaying)
        return true;
    const auto hit = std::find_if(shapes_.begin(), shapes_.end(),
                                  [&](const auto& shape) { return shape->containsPoint(event.canvasPosition()); });
    if (hit == shapes_.end())
        return true;
    DepthShape& shape = **hit;
    // A framed disc tapped again is out of order too.
    if (nextIndex >= int(separations.size()) || shape.isCorrect || shape.separation != separations[size_t(nextIndex)]) {
        judgeAnswer(callbacks_, services_.soundService(), false);
        return true;
    }
    services_.soundService().playSuccessSound();
    shape.showCorrect();
    ++nextIndex;
    add(std::make_shared<FireworkEffect>(pyrix::Vec2(shape.position().x(), shape.position().y()), pyrix::Vec2(0, 0)));
    // The callback may be empty; the firework and frame still show.
    if (nextIndex == kDiscs && callbacks_.onResult)
        callbacks_.onResult(true);
    return true;
}

} // namespace depth_sort
