#pragma once

#include "games/kit/dot_rasterizer.h"
#include "games/kit/recorded_dot_pattern.h"
#include "games/kit/setting_dialog/sv_bean.h"

#include <QImage>
#include <QPointF>
#include <QRandomGenerator>
#include <memory>
#include <optional>
#include <vector>

namespace random_dot {

// What the pictures of a random-dot pattern look like besides their dots.
struct RandomDotLook {
    double radius = 0;
    QRgb left = 0;
    QRgb right = 0;
    int width = 0;
    int height = 0;
    bool operator==(const RandomDotLook&) const = default;
};

// A made pair of pictures of a random-dot pattern. The coverages are the dots alone; the coloured
// pictures are made from them when first drawn (off the magenta) or looked at.
struct RandomDotRecording : DotRecording {
    RandomDotLook look;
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

// A shape hidden in random dots. Two pictures of the same dots are recorded, the
// left one in the left eye's colour and the right one in the other's; inside
// each, the shape's dots sit 5 px outwards (left, right), so the shape stands out
// only once the eyes fuse the pictures. They are drawn `separation` apart with
// multiply blending, so red over blue gives black.
//
// The position is the pattern's centre (the anchor stays top left and the
// pictures are drawn centred on the origin); the size is the box of the dots.
// Without a shape there are no dots. A frame only blits: new pictures are
// recorded (recorded_dot_pattern.h) when the dots, the dot radius, the eyes'
// colours or the size change, or when the owner marks the pictures stale.
class RandomDotPattern : public RecordedDotPattern<RandomDotRecording> {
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

    // New dots, and the pictures recorded again from them.
    void reset() { generateAllDots(); }

    void render(QPainter& canvas) override;
    void onRemove() override { clearImage(); }
    // Drops the pictures and whatever is being recorded; the next frame asks for them again.
    void clearImage();

    // The pictures on screen; null before the first recording is shown.
    const QImage& leftImage() const;
    const QImage& rightImage() const;

protected:
    Job recordingJob(DotsOrder order, RandomDotRecording spare) override;
    bool picturesOutdated() const override;
    // The pattern's random numbers: the seeds of its dots and its picks.
    QRandomGenerator& random() { return random_; }

private:
    using Look = RandomDotLook;
    static RandomDotRecording record(DotsOrder order, const Look& look, std::optional<int> combinedStep,
                                     std::shared_ptr<const DotRasterizer> rasterizer, RandomDotRecording spare);

    Look currentLook() const;
    // Drawn straight onto a game background that is full red and full blue (the magenta).
    bool isOnFullRedAndBlue() const;
    // The whole-pixel step between the two pictures that the raster engine gives at a separation.
    int stepAt(double dx, double separation) const;
    void ensureCombined(int step);

    double separation_;
    QRandomGenerator random_;
    std::optional<Look> requestedLook_;
    std::optional<double> lastDx_;
    std::optional<double> drawnSeparation_;
};

} // namespace random_dot
