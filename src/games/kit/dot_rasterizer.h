#pragma once

#include <QImage>
#include <QPointF>
#include <QRgb>
#include <array>
#include <vector>

// Stamps many small antialiased discs of one size into an 8-bit coverage
// picture (QImage::Format_Alpha8), then colours it. The random-dot games draw
// thousands of dots per picture: one path of all discs would be slow, and its
// fill rule punches holes where dots overlap. Each disc is copied from a
// sprite that the raster engine renders once per sub-pixel phase; a sprite row
// is its fully covered middle, set whole, and the antialiased pixels at its
// ends, added one by one. One byte per pixel instead of four keeps a picture
// of thousands of dots well under a millisecond.
//
// For a colour whose channels are all 0 or 255 (the glasses' red and blue, and
// black) the coloured picture is, to the bit, the discs painted in that colour
// one over another, and the multiplied pair is what the raster engine's
// multiply gives. Nothing here is shared with another picture, so a rasterizer
// may be used from any thread, by several at once.
class DotRasterizer {
public:
    explicit DotRasterizer(double radius);

    double radius() const { return radius_; }

    // Adds every disc centred at its point (in the picture's pixels) to the
    // coverage, as source over adds alpha. Discs partly outside are clipped. A
    // picture of another format is made an 8-bit one first.
    void stamp(QImage& coverage, const std::vector<QPointF>& centres) const;

    // `target` (premultiplied ARGB, made the coverage's size) becomes `colour`
    // (opaque) at each pixel's coverage.
    static void paint(QImage& target, const QImage& coverage, QRgb colour);
    // Two coverages in their colours at whole-pixel columns, the second
    // multiplied over the first, in `target` (premultiplied ARGB; kept at its
    // size, what lies outside it is cut off); where neither covers, transparent.
    static void paintMultiplied(QImage& target, const QImage& first, QRgb firstColour, int firstX,
                                const QImage& second, QRgb secondColour, int secondX);

private:
    static constexpr int kPhases = 4; // sub-pixel positions per axis

    // The covered part of one sprite row: [begin, end) holds every pixel that is
    // not empty, [fullBegin, fullEnd) the fully covered ones among them.
    struct RowSpan {
        int begin = 0, end = 0;
        int fullBegin = 0, fullEnd = 0;
    };
    struct Sprite {
        std::vector<uchar> coverage; // spriteSize_ × spriteSize_, row by row
        std::vector<RowSpan> rows;
    };
    const Sprite& sprite(double fx, double fy) const;

    double radius_;
    int spriteSize_;
    std::array<Sprite, kPhases * kPhases> sprites_;
};
