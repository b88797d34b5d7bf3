#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <array>
#include <vector>

// Stamps many small antialiased discs of one colour into a premultiplied ARGB
// picture. The random-dot games draw thousands of dots per picture: one path of
// all discs would be slow, and its fill rule punches holes where dots overlap.
// Each disc is copied from a sprite rendered once per sub-pixel phase.
class DotRasterizer {
public:
    DotRasterizer(double radius, const QColor& color);

    double radius() const { return radius_; }
    QColor color() const { return color_; }

    // Draws every disc centred at its point (in the picture's pixels), blended over
    // what is there (source over). Discs partly outside the picture are clipped.
    void stamp(QImage& target, const std::vector<QPointF>& centres) const;

private:
    static constexpr int kPhases = 4; // sub-pixel positions per axis
    const QImage& sprite(double fx, double fy) const;

    double radius_;
    QColor color_;
    int spriteSize_;
    std::array<QImage, kPhases * kPhases> sprites_;
};
