#pragma once

#include "games/binocular_vision/merge_view/random_dot/random_dot_pattern.h"
#include "games/binocular_vision/merge_view/random_dot/shape_mask.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>

namespace frame_merge {

// The shape of one of five pictures hidden in random dots: the picture's mask
// stretched over the square shape region. Two sets of pictures, outlines and
// filled ones, are indexed alike; the pick of the picture is shared by every
// pattern of the run, so the same index never comes twice in a row, whichever
// entry made the pattern.
class FramePattern : public random_dot::RandomDotPattern {
public:
    static constexpr random_dot::PatternParameters kParameters{
        .regionRatio = 0.8, .shapeFactor = 2.0, .backgroundFactor = 1.5, .triesFactor = 3};

    static const QStringList& outlineImagePaths();
    static const QStringList& filledImagePaths();
    // The name shown for a picture; empty for a path without one.
    static QString shapeName(const QString& path);

    // The index picked last, −1 before the first pick of the run.
    static int lastImageIndex();
    // The index whose picture the patterns draw.
    static int currentImageIndex();
    // For tests: as at the start of the run.
    static void resetImageIndicesForTesting();

    // The masks are not loaded yet: no dots until the first reset after preloadImages.
    FramePattern(bool filled, GlassesType glassesType, const pyrix::Vec2& position, const pyrix::Vec2& size,
                 double separation, std::optional<quint32> seed = std::nullopt);

    bool filled() const { return filled_; }
    const QStringList& imagePaths() const { return filled_ ? filledImagePaths() : outlineImagePaths(); }
    // Reads the set's pictures not read yet and makes their masks. A picture
    // that cannot be read is logged; its mask counts as missing.
    void preloadImages();
    // A new picture (never the one before), new dots.
    void reset();
    QString getCurrentImagePath() const;
    // The mask of the current picture, null while it is missing.
    const random_dot::ShapeMask* currentMask() const { return currentMask_.get(); }

protected:
    random_dot::InsideTest shapeTest() const override;

private:
    static void pickImage(int count, QRandomGenerator& random);
    // Looked up once per pick, not for every candidate dot.
    void findCurrentMask();

    bool filled_;
    // Shared with the generations in flight.
    QHash<QString, std::shared_ptr<const random_dot::ShapeMask>> shapeMaps_;
    QHash<QString, QImage> images_;
    std::shared_ptr<const random_dot::ShapeMask> currentMask_;
};

} // namespace frame_merge
