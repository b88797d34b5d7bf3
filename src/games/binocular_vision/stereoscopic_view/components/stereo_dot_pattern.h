#pragma once

#include "games/kit/dot_rasterizer.h"
#include "games/kit/recorded_dot_pattern.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <functional>
#include <memory>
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

// What a stereogram's picture shows, by value, for a recording away from the pattern.
struct DotPicture {
    enum class Kind {
        copies,    // the two copies multiplied into one picture, the left one first
        plainShape // the shape's dots alone where they are, in one colour
    };
    Kind kind = Kind::copies;
    DotCopy left;
    DotCopy right;
    QColor plainColor;
    double radiusFactor = 1; // of the plain shape's dots
    // Drawn over the dots at the end (a frame); owns whatever it reads.
    std::function<void(QImage&)> overlay;
};

// A made picture of a stereogram, with the coverages and rasterizers it was made with.
struct StereoDotRecording : random_dot::DotRecording {
    QImage image;
    QImage leftCoverage;
    QImage rightCoverage;
    std::shared_ptr<const DotRasterizer> rasterizer;
    std::shared_ptr<const DotRasterizer> plainRasterizer;
    // The dots' centres in the picture, kept for the next recording's.
    std::vector<QPointF> centres;
};

// A random-dot stereogram: background dots around a hidden shape and the
// shape's own dots, recorded as two sideways-moved copies multiplied into one
// transparent picture, so that red over blue gives black. The shape differs
// from its surroundings only by the copies' disparity. Dots are relative to the
// pattern's centre; density and radius follow the window height (dot_scale.h),
// read when the dots and the picture are asked for. The seeds of the dots come
// one per generation from a generator seeded from `seed`. Without a shape the
// background dots stay.
//
// The picture is drawn centred on the position (the anchor stays top left)
// and every frame only blits it; new pictures are recorded away from the
// frame (recorded_dot_pattern.h).
class StereoDotPattern : public random_dot::RecordedDotPattern<StereoDotRecording> {
public:
    StereoDotPattern(const random_dot::PatternParameters& parameters, const pyrix::Vec2& position,
                     const pyrix::Vec2& size, quint32 seed);
    ~StereoDotPattern() override;

    // The picture on screen; null until the first is shown.
    const QImage& image() const { return shown().image; }

    void render(QPainter& canvas) override;

protected:
    // What the picture shows now.
    virtual DotPicture picture() const = 0;
    Job recordingJob(random_dot::DotsOrder order, StereoDotRecording spare) override;

private:
    static StereoDotRecording record(random_dot::DotsOrder order, const DotPicture& picture, double radius,
                                     QSize size, StereoDotRecording spare);
    std::mt19937 seeds_;
};

} // namespace stereoscopic_view
