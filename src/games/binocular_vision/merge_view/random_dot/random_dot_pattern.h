#pragma once

#include "engine/components/position_component.h"
#include "games/kit/dot_generation.h"
#include "games/kit/dot_rasterizer.h"
#include "games/kit/off_frame_recording.h"
#include "games/kit/pattern_dots.h"
#include "games/kit/setting_dialog/sv_bean.h"

#include <QImage>
#include <QPointF>
#include <QRandomGenerator>
#include <memory>
#include <optional>
#include <vector>

namespace random_dot {

// A shape hidden in random dots. Two pictures of the same dots are recorded, the
// left one in the left eye's colour and the right one in the other's; inside
// each, the shape's dots sit 5 px outwards (left, right), so the shape stands out
// only once the eyes fuse the pictures. They are drawn `separation` apart with
// multiply blending, so red over blue gives black.
//
// The position is the pattern's centre (the anchor stays top left and the
// pictures are drawn centred on the origin); the size is the box of the dots.
// Dots are kept relative to the centre. A frame only blits: new dots and their
// pictures are made on a worker (off_frame_recording.h) when the dots, the dot
// radius, the eyes' colours or the size change, or when the owner marks the
// pictures stale, and the frames show the previous pictures until the new
// ones are there, one frame later at most.
class RandomDotPattern : public pyrix::PositionComponent {
public:
    static constexpr double kShapeOffset = 5.0;

    // The same seed gives the same dots and the same picks of a shape; none, fresh ones.
    RandomDotPattern(const PatternParameters& parameters, GlassesType glassesType, const pyrix::Vec2& position,
                     const pyrix::Vec2& size, double separation, std::optional<quint32> seed = std::nullopt);
    ~RandomDotPattern() override;

    // Which glasses the patient wears; after changing it, mark the pictures stale.
    GlassesType glassesType;

    double separation() const { return separation_; }
    // Only moves the pictures apart: they stay as recorded. While new pictures
    // are being made the frames keep the separation they had, and show the
    // new one with them.
    void setSeparation(double separation) { separation_ = separation; }

    // Whether a point, relative to the centre, lies in the hidden shape as it is now.
    bool isInsideShape(double x, double y) const;

    // New dots, from a new seed, and their pictures.
    void generateAllDots();
    // The same: new dots, and the pictures recorded again from them.
    void reset();
    // The pictures recorded again from the same dots.
    void markStale();
    // Pictures asked for are not on screen yet.
    bool needsRedraw() const { return recording_.isPending(); }

    void render(QPainter& canvas) override;
    void onRemove() override { clearImage(); }
    // Drops the pictures and whatever is being recorded; the next frame asks for them again.
    void clearImage();

    // The dots of the latest generation (waited for while a worker makes them).
    const std::vector<QPointF>& backgroundDots() const;
    const std::vector<QPointF>& shapeDots() const;
    // The pictures on screen; null before the first recording is shown.
    const QImage& leftImage() const;
    const QImage& rightImage() const;
    const PatternParameters& parameters() const { return parameters_; }
    // How many recordings were put on screen.
    int recordingCount() const { return recordingCount_; }
    // Asks for the pictures if anything they depend on changed, and puts the
    // latest ones on hand at once, waiting for them.
    void ensurePictures();

    // Where the seeds of the dots come from (the pattern's own generator unless set).
    void setSeedSource(PatternDots::SeedSource seeds) { dots_.setSeedSource(std::move(seeds)); }
    // Where the pictures are made: on a worker unless set.
    void setRecordingPlace(RecordingPlace place) { recording_.setPlace(place); }
    // The clock that tells a frame how long ago new pictures were asked for.
    void setRecordingClock(RecordingClock clock) { recording_.setClock(std::move(clock)); }

protected:
    // The hidden shape as it is now, for a generation away from the pattern: a
    // test that owns what it reads. Empty while the shape cannot be told (a
    // mask that is not there): no dots then.
    virtual InsideTest shapeTest() const = 0;
    // The pattern's random numbers: the seeds of its dots and its picks.
    QRandomGenerator& random() { return random_; }

private:
    // What the pictures look like besides their dots.
    struct Look {
        double radius = 0;
        QRgb left = 0;
        QRgb right = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Look&) const = default;
    };
    // A made pair of pictures. The coverages are the dots alone; the coloured
    // pictures are made from them when first drawn (off the magenta) or looked at.
    struct Recording {
        quint64 generation = 0;
        std::shared_ptr<const Dots> dots;
        Look look;
        QImage leftCoverage;
        QImage rightCoverage;
        // Both pictures multiplied together, `combinedStep` whole pixels apart.
        QImage combined;
        std::optional<int> combinedStep;
        std::shared_ptr<const DotRasterizer> rasterizer;
        // The dots' centres in a picture, kept for the next recording's.
        std::vector<QPointF> centres;
        mutable QImage left;
        mutable QImage right;
    };
    static Recording record(const DotSpread& spread, quint64 generation, std::shared_ptr<const Dots> dots,
                            const Look& look, std::optional<int> combinedStep,
                            std::shared_ptr<const DotRasterizer> rasterizer, Recording spare);

    Look currentLook() const;
    // Drawn straight onto a game background that is full red and full blue (the magenta).
    bool isOnFullRedAndBlue() const;
    // The whole-pixel step between the two pictures that the raster engine gives at a separation.
    int stepAt(double dx, double separation) const;
    void requestRecording();
    void show(Recording recording);
    void ensureCombined(int step);
    const Dots& latestDots() const;

    PatternParameters parameters_;
    double separation_;
    QRandomGenerator random_;
    mutable PatternDots dots_;
    mutable OffFrameRecording<Recording> recording_;
    std::optional<Look> requestedLook_;
    Recording shown_;
    // The pictures shown before, drawn over by the next recording instead of new ones.
    Recording spare_;
    std::optional<double> lastDx_;
    std::optional<double> drawnSeparation_;
    int recordingCount_ = 0;
};

} // namespace random_dot
