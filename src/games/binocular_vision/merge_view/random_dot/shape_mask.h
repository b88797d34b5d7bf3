#pragma once

#include <QImage>
#include <optional>
#include <vector>

namespace random_dot {

// Which pixels of a silhouette are covered: every pixel whose alpha is not zero.
class ShapeMask {
public:
    ShapeMask() = default;
    explicit ShapeMask(const QImage& image);

    int width() const { return width_; }
    int height() const { return height_; }
    // False for a mask made from a null or empty picture, or one whose cells do
    // not match its size: such a mask counts as missing.
    bool isUsable() const;
    // The cell at (column, row); nothing outside the mask.
    std::optional<bool> cell(long long column, long long row) const;
    // The cell under a point relative to the centre of a region of
    // regionWidth × regionHeight over which the mask is stretched.
    std::optional<bool> cellAt(double x, double y, double regionWidth, double regionHeight) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<bool> cells_;
};

} // namespace random_dot
