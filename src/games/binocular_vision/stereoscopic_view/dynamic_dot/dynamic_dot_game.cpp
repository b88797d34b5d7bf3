/*
 * Runs a find-the-pair round over four DotPattern components. onLoad lays them out in a 2 × 2 grid
 * and deals shapes. onTapDown keeps at most one selection and judges the second tap. next clears
 * the selection and deals again. isPlaying gates taps, and each pattern is handed a lambda that
 * returns it. canTap is cleared by a judged pair and set again only by generatePatterns. Every
 * deal and every pattern seed is drawn from random_, so a fixed generator in the services gives a
 * repeatable game.
 */
#include "games/binocular_vision/stereoscopic_view/dynamic_dot/dynamic_dot_game.h"

#include "engine/events/tap_events.h"

#include <algorithm>
#include <array>

namespace dynamic_dot {

DynamicDotGame::DynamicDotGame(ScreenServices services, GameCallbacks callbacks)
    : services_(std::move(services)), callbacks_(std::move(callbacks)), random_(services_.generator())
{
}

std::optional<QFuture<void>> DynamicDotGame::onLoad()
{
    const double w = size().x();
    const double h = size().y();
    // The side is 0.4 of the shorter edge. On a 1000 × 600 field it is 240, with x at 400 or 750
    // and y at 150 or 450.
    const double side = 0.4 * std::min(w, h);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            auto pattern = std::make_shared<DotPattern>(pyrix::Vec2((0.4 + 0.35 * j) * w, (0.25 + 0.5 * i) * h), side,
                                                        [this] { return isPlaying; }, quint32(random_()));
            add(pattern);
            patterns_.push_back(pattern);
        }
    }
    generatePatterns();
    return std::nullopt;
}

void DynamicDotGame::start()
{
    isPlaying = true;
    announce(callbacks_, stereoscopic_view::kStartedState);
}

void DynamicDotGame::next()
{
    isPlaying = true;
    if (selectedPattern_)
        selectedPattern_->setSelected(false);
    selectedPattern_.reset();
    generatePatterns();
}

void DynamicDotGame::generatePatterns()
{
    std::mt19937 random(random_());
    std::uniform_int_distribution<int> pick(0, 2);
    // Only the first three entries of kHiddenShapes are used. b is redrawn until it differs from
    // a, so a deal always holds exactly two shapes, each on two patterns.
    const ShapeType a = stereoscopic_view::kHiddenShapes[pick(random)];
    ShapeType b = a;
    while (b == a)
        b = stereoscopic_view::kHiddenShapes[pick(random)];
    std::array<ShapeType, 4> deal{a, a, b, b};
    // A local engine seeded from random_ shuffles the four shapes onto the patterns. The loop
    // below assumes patterns_ has four entries, as onLoad makes.
    std::shuffle(deal.begin(), deal.end(), random);
    for (size_t i = 0; i < patterns_.size(); ++i) {
        patterns_[i]->isSelected = false;
        patterns_[i]->shapeType = deal[i];
        patterns_[i]->generateAllDots();
    }
    canTap = true;
    selectedPattern_.reset();
}

bool DynamicDotGame::onTapDown(pyrix::TapDownEvent& event)
{
    // Every tap is reported as handled, including ignored ones.
    if (!isPlaying || !canTap)
        return true;
    const auto hit = std::find_if(patterns_.begin(), patterns_.end(),
                                  [&](const auto& pattern) { return pattern->containsPoint(event.canvasPosition()); });
    if (hit == patterns_.end())
        return true;
    const std::shared_ptr<DotPattern>& pick = *hit;
    // A first tap selects a pattern, and tapping it again deselects it. A tap on another pattern
    // is judged, and taps stay blocked until the next deal.
    if (!selectedPattern_) {
        selectedPattern_ = pick;
        pick->setSelected(true);
        return true;
    }
    if (pick == selectedPattern_) {
        pick->setSelected(false);
        selectedPattern_.reset();
        return true;
    }
    pick->setSelected(true);
    canTap = false;
    // Right only when both hide the same shape: two patterns dealt a and a match, while a and b do
    // not.
    const bool right = pick->shapeType == selectedPattern_->shapeType;
    judgeAnswer(callbacks_, services_.soundService(), right);
    return true;
}

} // namespace dynamic_dot
