#pragma once

#include "games/binocular_vision/stereoscopic_view/components/recorded_picture.h"
#include "games/kit/dot_generation.h"
#include "games/kit/dot_rasterizer.h"

#include <QColor>
#include <QPointF>
#include <optional>
#include <random>
#include <vector>

namespace stereoscopic_view {

// One eye's copy of a random-dot stereogram: its colour and how far its
// background and its shape dots are moved sideways.
struct DotCopy {
    QColor color;
    double backgroundShift;
    double shapeShift;
};

// A random-dot stereogram: background dots around a hidden shape and the
// shape's own dots, recorded as two sideways-moved copies multiplied into one
// transparent picture, so that red over blue gives black. The shape differs
// from its surroundings only by the copies' disparity. Dots are relative to the
// pattern's centre; density and radius follow the window height (dot_scale.h),
// read when the dots are drawn and when the picture is recorded. Each drawing
// of dots takes a generator of its own, seeded from `seed`.
class StereoDotPattern : public RecordedPicture {
public:
    StereoDotPattern(const random_dot::PatternParameters& parameters, const pyrix::Vec2& position,
                     const pyrix::Vec2& size, quint32 seed);

    // Whether a point, relative to the centre, lies in the hidden shape; false
    // while there is none.
    virtual bool isInsideShape(double x, double y) const = 0;

    void generateBackgroundDots();
    void generateShapeDots();
    void generateAllDots();

    const std::vector<QPointF>& backgroundDots() const { return backgroundDots_; }
    const std::vector<QPointF>& shapeDots() const { return shapeDots_; }

protected:
    // False while no shape is set: no shape dots then.
    virtual bool hasShape() const { return true; }

    // Records the two copies, the left one first.
    void recordCopies(QImage& image, const DotCopy& left, const DotCopy& right);
    // Records the shape's dots alone where they are, in one colour, `radiusFactor` times the dot radius.
    void recordPlainShape(QImage& image, const QColor& color, double radiusFactor);

private:
    void stamp(QImage& image, std::optional<DotRasterizer>& rasterizer, double radius, const QColor& color,
               double backgroundShift, double shapeShift, bool background);

    random_dot::PatternParameters parameters_;
    std::mt19937 seeds_;
    std::vector<QPointF> backgroundDots_;
    std::vector<QPointF> shapeDots_;
    std::optional<DotRasterizer> leftRasterizer_;
    std::optional<DotRasterizer> rightRasterizer_;
    QImage rightCopy_;
    std::vector<QPointF> scratch_;
};

} // namespace stereoscopic_view
