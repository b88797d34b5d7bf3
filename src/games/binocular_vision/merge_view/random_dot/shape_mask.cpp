/*
 * Turns a picture's alpha channel into a grid of covered cells and says whether a cell index, or a
 * point in a region the mask is stretched over, is covered. A null, empty or unconvertible picture
 * leaves the mask at zero size, which isUsable reports as missing.
 */
#include "games/binocular_vision/merge_view/random_dot/shape_mask.h"

#include <cmath>

namespace random_dot {

ShapeMask::ShapeMask(const QImage& image)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return;
    // In RGBA8888 alpha is the fourth byte of each pixel in memory order, which the loop reads at
    // x * 4 + 3.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    if (rgba.isNull())
        return;
    width_ = rgba.width();
    height_ = rgba.height();
    cells_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    for (int y = 0; y < height_; ++y) {
        const uchar* line = rgba.constScanLine(y);
        for (int x = 0; x < width_; ++x)
            cells_[static_cast<size_t>(y) * width_ + x] = line[x * 4 + 3] != 0;
    }
}

bool ShapeMask::isUsable() const
{
    return width_ > 0 && height_ > 0 && cells_.size() == static_cast<size_t>(width_) * static_cast<size_t>(height_);
}

std::optional<bool> ShapeMask::cell(long long column, long long row) const
{
    // Negative or too-large indices give nothing rather than false, so callers can tell outside
    // from uncovered.
    if (!isUsable() || column < 0 || row < 0 || column >= width_ || row >= height_)
        return std::nullopt;
    return cells_[static_cast<size_t>(row) * width_ + static_cast<size_t>(column)];
}

std::optional<bool> ShapeMask::cellAt(double x, double y, double regionWidth, double regionHeight) const
{
    // The negated tests also turn away NaN sizes.
    if (!(regionWidth > 0) || !(regionHeight > 0))
        return std::nullopt;
    // Example: a 100-wide region over a 50-wide mask gives column 0 at x = -50 and column 25 at x
    // = 0; x = 50 gives column 50, outside the mask.
    const double column = std::floor((x + regionWidth / 2) / regionWidth * width_);
    const double row = std::floor((y + regionHeight / 2) / regionHeight * height_);
    // Infinite or NaN points stop here, before the cast to long long.
    if (!std::isfinite(column) || !std::isfinite(row))
        return std::nullopt;
    return cell(static_cast<long long>(column), static_cast<long long>(row));
}

} // namespace random_dot
