/*
 * Runs the static random-dot game. onLoad lays out three answer outlines in a column and a
 * stereogram beside them, then picks a hidden shape. A tap on an outline is judged against that
 * shape, and a right answer brings a new shape with new dots; start only lets taps through.
 */
#include "games/binocular_vision/stereoscopic_view/random_dot/random_dot_game.h"

#include "common/log.h"
#include "engine/events/tap_events.h"

#include <algorithm>

namespace stereo_random_dot {

RandomDotGame::RandomDotGame(ScreenServices services, GameCallbacks callbacks)
    : services_(std::move(services)), callbacks_(std::move(callbacks)), random_(services_.generator())
{
}

std::optional<QFuture<void>> RandomDotGame::onLoad()
{
    const double w = size().x();
    const double h = size().y();
    // Example: a 1000×600 game gives 0.3 × min(200, 600) = 60 px outlines.
    const double side = 0.3 * std::min(0.2 * w, h);
    // The outlines stand at x = 0.2w and y = 0.3h, 0.55h and 0.8h, i.e. 180, 330 and 480 for h =
    // 600.
    for (int i = 0; i < 3; ++i) {
        auto shape = std::make_shared<ReferenceShape>(stereoscopic_view::kHiddenShapes[i],
                                                      pyrix::Vec2(0.2 * w, 0.3 * h + 0.25 * h * i),
                                                      pyrix::Vec2(side, side));
        add(shape);
        referenceShapes_.push_back(shape);
    }
    // Example: for 1000×600 the side is 0.8 × min(950, 600) = 480 px.
    const double patternSide = 0.8 * std::min(w - 50, h);
    dotPattern_ = std::make_shared<DotPattern>(pyrix::Vec2(0.2 * w + (w - 50) / 2, h / 2),
                                               pyrix::Vec2(patternSide, patternSide), quint32(random_()));
    add(dotPattern_);
    selectRandomShape();
    // No future is returned, so nothing of the load is left to wait on.
    return std::nullopt;
}

void RandomDotGame::start()
{
    isPlaying = true;
    announce(callbacks_, stereoscopic_view::kStartedState);
}

void RandomDotGame::selectRandomShape()
{
    // Uniform over the three outlines, so the same shape can come up again.
    std::uniform_int_distribution<int> pick(0, int(referenceShapes_.size()) - 1);
    currentShape_ = referenceShapes_.at(size_t(pick(random_)));
    dotPattern_->setShape(currentShape_->shapeType);
}

bool RandomDotGame::onTapDown(pyrix::TapDownEvent& event)
{
    if (!isPlaying || !currentShape_)
        return true;
    // The first outline whose box contains the tap.
    const auto hit = std::find_if(referenceShapes_.begin(), referenceShapes_.end(),
                                  [&](const auto& shape) { return shape->containsPoint(event.canvasPosition()); });
    if (hit == referenceShapes_.end())
        return true;
    const ShapeType tapped = (*hit)->shapeType;
    printLine(QStringLiteral("Clicked shape: ") + nameOf(tapped));
    printLine(QStringLiteral("Current shape: ") + nameOf(currentShape_->shapeType));
    const bool right = tapped == currentShape_->shapeType;
    judgeAnswer(callbacks_, services_.soundService(), right);
    // The new pattern is ready behind the result card.
    if (right)
        selectRandomShape();
    return true;
}

} // namespace stereo_random_dot
