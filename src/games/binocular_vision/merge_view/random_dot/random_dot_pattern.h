#pragma once

#include "engine/components/position_component.h"
#include "games/kit/dot_generation.h"
#include "games/kit/dot_rasterizer.h"
#include "games/kit/setting_dialog/sv_bean.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRandomGenerator>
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
// Dots are kept relative to the centre. A frame only blits the two pictures:
// they are recorded again only when the dots, the dot radius, the eyes' colours
// or the size change, or when the owner marks them stale.
class RandomDotPattern : public pyrix::PositionComponent {
public:
    static constexpr double kShapeOffset = 5.0;

    // The same seed gives the same dots and the same picks of a shape; none, fresh ones.
    RandomDotPattern(const PatternParameters& parameters, GlassesType glassesType, const pyrix::Vec2& position,
                     const pyrix::Vec2& size, double separation, std::optional<quint32> seed = std::nullopt);

    // Which glasses the patient wears; after changing it, mark the pictures stale.
    GlassesType glassesType;

    double separation() const { return separation_; }
    // Only moves the pictures apart: they stay as recorded.
    void setSeparation(double separation) { separation_ = separation; }

    // Whether a point, relative to the centre, lies in the hidden shape.
    virtual bool isInsideShape(double x, double y) const = 0;

    void generateAllDots();
    void generateBackgroundDots();
    void generateShapeDots();
    // New dots, and the pictures recorded again from them.
    void reset();
    void markStale() { needsRedraw_ = true; }
    bool needsRedraw() const { return needsRedraw_; }

    void render(QPainter& canvas) override;
    void onRemove() override { clearImage(); }
    void clearImage();

    const std::vector<QPointF>& backgroundDots() const { return backgroundDots_; }
    const std::vector<QPointF>& shapeDots() const { return shapeDots_; }
    const QImage& leftImage() const { return leftImage_; }
    const QImage& rightImage() const { return rightImage_; }
    const PatternParameters& parameters() const { return parameters_; }
    // How many times the pictures were recorded.
    int recordingCount() const { return recordingCount_; }
    // Records the pictures now if anything they depend on changed.
    void ensurePictures();

protected:
    // False while the shape cannot be told (a mask that is not there): no dots then.
    virtual bool canGenerateDots() const { return true; }
    // The pattern's random numbers: its dots and its picks.
    QRandomGenerator& random() { return random_; }

private:
    struct RecordingKey {
        double radius = 0;
        QRgb left = 0;
        QRgb right = 0;
        int width = 0;
        int height = 0;
        quint64 dots = 0;
        bool operator==(const RecordingKey&) const = default;
    };
    RecordingKey currentKey() const;
    // Drawn straight onto a game background that is full red and full blue (the magenta).
    bool isOnFullRedAndBlue() const;
    void ensureCombined(int step);
    void createPicture(const RecordingKey& key);
    void stampPicture(QImage& image, std::optional<DotRasterizer>& rasterizer, double radius, QRgb color,
                      double shapeOffset);

    PatternParameters parameters_;
    double separation_;
    QRandomGenerator random_;
    std::vector<QPointF> backgroundDots_;
    std::vector<QPointF> shapeDots_;
    QImage leftImage_;
    QImage rightImage_;
    // Both pictures multiplied together, for a plain blit over the magenta.
    struct CombinedKey {
        int recording = 0;
        int step = 0;
    };
    QImage combined_;
    std::optional<CombinedKey> combinedKey_;
    bool needsRedraw_ = true;
    quint64 dotsGeneration_ = 0;
    std::optional<RecordingKey> recordedKey_;
    std::optional<DotRasterizer> leftRasterizer_;
    std::optional<DotRasterizer> rightRasterizer_;
    std::vector<QPointF> scratch_;
    int recordingCount_ = 0;
};

} // namespace random_dot
