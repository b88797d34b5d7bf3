#pragma once

#include "engine/timer/timer.h"
#include "games/binocular_vision/stereoscopic_view/components/hidden_shape.h"
#include "games/binocular_vision/stereoscopic_view/components/stereo_dot_pattern.h"

#include <functional>
#include <optional>

namespace dynamic_dot {

using ShapeType = stereoscopic_view::HiddenShape;

// One of the four stereograms of the matching game: blue copy at the left, red
// at the right, the background 20 px apart and the shape 10 px. Every two
// seconds from its creation it asks whether the game runs and, if so, draws
// its dots anew (the shape stays). A chosen pattern carries a frame inside
// its picture.
class DotPattern : public stereoscopic_view::StereoDotPattern {
public:
    static constexpr random_dot::PatternParameters kParameters{
        .regionRatio = 0.5, .shapeFactor = 1.0, .backgroundFactor = 1.0, .triesFactor = 1.0};
    static constexpr double kBackgroundShift = 10;
    static constexpr double kShapeShift = 5;
    static constexpr double kRenewal = 2.0; // seconds
    static constexpr double kFrameWidth = 5;
    static constexpr double kFrameInset = 4;

    // `isPlaying` tells whether a renewal is due; it is asked only while the pattern lives.
    DotPattern(const pyrix::Vec2& position, double side, std::function<bool()> isPlaying, quint32 seed);

    std::optional<ShapeType> shapeType;
    bool isSelected = false;

    void setSelected(bool selected);
    // Centred on the position, edges included.
    bool containsPoint(const pyrix::Vec2& point) const;
    void update(double dt) override;
    void onRemove() override;
    const pyrix::Timer& refreshTimer() const { return refreshTimer_; }

protected:
    random_dot::InsideTest shapeTest() const override;
    stereoscopic_view::DotPicture picture() const override;

private:
    void renew();

    std::function<bool()> isPlaying_;
    pyrix::Timer refreshTimer_;
};

} // namespace dynamic_dot
