#pragma once

#include "engine/components/position_component.h"
#include "games/kit/dot_generation.h"
#include "games/kit/dot_rasterizer.h"
#include "games/kit/off_frame_recording.h"
#include "games/kit/pattern_dots.h"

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

// A random-dot stereogram: background dots around a hidden shape and the
// shape's own dots, recorded as two sideways-moved copies multiplied into one
// transparent picture, so that red over blue gives black. The shape differs
// from its surroundings only by the copies' disparity. Dots are relative to the
// pattern's centre; density and radius follow the window height (dot_scale.h),
// read when the dots and the picture are asked for. The seeds of the dots come
// one per generation from a generator seeded from `seed`.
//
// The picture is drawn centred on the position (the anchor stays top left)
// and every frame only blits it. New dots and their picture are made on a
// worker (off_frame_recording.h); the frames show the previous picture until
// the new one is there, one frame later at most.
class StereoDotPattern : public pyrix::PositionComponent {
public:
    StereoDotPattern(const random_dot::PatternParameters& parameters, const pyrix::Vec2& position,
                     const pyrix::Vec2& size, quint32 seed);
    ~StereoDotPattern() override;

    // Whether a point, relative to the centre, lies in the hidden shape; false while there is none.
    bool isInsideShape(double x, double y) const;

    // New dots around and in the shape (none in it while there is no shape), from a new seed, and their picture.
    void generateAllDots();
    // The picture again from the same dots, after what it shows changed.
    void markStale();
    // A picture asked for is not on screen yet.
    bool needsRedraw() const { return recording_.isPending(); }

    // The dots of the latest generation (waited for while a worker makes them).
    const std::vector<QPointF>& backgroundDots() const;
    const std::vector<QPointF>& shapeDots() const;
    // The picture on screen; null until the first is shown.
    const QImage& image() const { return shown_.image; }
    // How many recordings were put on screen.
    int recordingCount() const { return recordingCount_; }
    // Puts the latest picture asked for on hand at once, waiting for it.
    void ensurePicture();

    void render(QPainter& canvas) override;
    void onRemove() override;

    // Where the seeds of the dots come from (a generator seeded from `seed` unless set).
    void setSeedSource(random_dot::PatternDots::SeedSource seeds) { dots_.setSeedSource(std::move(seeds)); }
    // Where the pictures are made: on a worker unless set.
    void setRecordingPlace(random_dot::RecordingPlace place) { recording_.setPlace(place); }
    // The clock that tells a frame how long ago a new picture was asked for.
    void setRecordingClock(random_dot::RecordingClock clock) { recording_.setClock(std::move(clock)); }

protected:
    // The hidden shape as it is now, for a generation away from the pattern: a
    // test that owns what it reads. Empty while no shape is set.
    virtual random_dot::InsideTest shapeTest() const = 0;
    // What the picture shows now.
    virtual DotPicture picture() const = 0;

private:
    struct Recording {
        quint64 generation = 0;
        std::shared_ptr<const random_dot::Dots> dots;
        QImage image;
        QImage leftCoverage;
        QImage rightCoverage;
        std::shared_ptr<const DotRasterizer> rasterizer;
        std::shared_ptr<const DotRasterizer> plainRasterizer;
        // The dots' centres in the picture, kept for the next recording's.
        std::vector<QPointF> centres;
    };
    static Recording record(const random_dot::DotSpread& spread, quint64 generation,
                            std::shared_ptr<const random_dot::Dots> dots, const DotPicture& picture, double radius,
                            QSize size, Recording spare);

    void requestRecording();
    void show(Recording recording);
    const random_dot::Dots& latestDots() const;

    random_dot::PatternParameters parameters_;
    std::mt19937 seeds_;
    mutable random_dot::PatternDots dots_;
    mutable random_dot::OffFrameRecording<Recording> recording_;
    bool requested_ = false;
    Recording shown_;
    // The picture shown before, drawn over by the next recording instead of a new one.
    Recording spare_;
    int recordingCount_ = 0;
};

} // namespace stereoscopic_view
