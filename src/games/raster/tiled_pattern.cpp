#include "games/raster/tiled_pattern.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace raster {
namespace {

// Pixels of a tile along an axis whose pattern does not change there: enough for
// the tiled copy to move long runs.
constexpr int kConstantRun = 256;
// Shortest tile along a repeating axis, for the same reason.
constexpr int kShortestRun = 64;
// Rows of a band at least: fewer blits per frame.
constexpr int kBandRows = 16;

struct Run {
    int pixels;      // the tile's length in device pixels
    double perPixel; // logical pixels per device pixel within the tile
};

// A whole number of periods that is (nearly) a whole number of device pixels,
// so the tiles join without a seam at any device pixel ratio.
Run runFor(double period, double scale)
{
    if (period <= 0)
        return {kConstantRun, 1 / scale};
    int periods = 1;
    for (int k = 1; k <= 16; ++k) {
        const double device = k * period * scale;
        if (std::abs(device - std::round(device)) < 1e-6) {
            periods = k;
            break;
        }
    }
    const double once = periods * period * scale;
    const int repeats = std::max(1, int(std::ceil(kShortestRun / once)));
    const int pixels = std::max(1, int(std::round(once * repeats)));
    return {pixels, periods * repeats * period / pixels};
}

double wrapped(double value, double period) { return period > 0 ? value - std::floor(value / period) * period : value; }

} // namespace

void TiledPattern::build(const Sampler& sample, QSizeF periods, Axis xAxis, Axis yAxis, double deviceScale)
{
    const double period[2] = {periods.width(), periods.height()};
    const Run xRun = runFor(period[xAxis.textureAxis], deviceScale);
    Run yRun = runFor(period[yAxis.textureAxis], deviceScale);
    if (period[yAxis.textureAxis] <= 0)
        yRun.pixels = 1; // every row alike: one row is the whole tile
    tile_ = QImage(xRun.pixels, yRun.pixels, QImage::Format_ARGB32_Premultiplied);
    for (int j = 0; j < yRun.pixels; ++j) {
        auto* row = reinterpret_cast<QRgb*>(tile_.scanLine(j));
        for (int i = 0; i < xRun.pixels; ++i) {
            double texture[2] = {0, 0};
            texture[xAxis.textureAxis] = xAxis.sense * (i + 0.5) * xRun.perPixel;
            texture[yAxis.textureAxis] = yAxis.sense * (j + 0.5) * yRun.perPixel;
            row[i] = qPremultiply(sample(wrapped(texture[0], period[0]), wrapped(texture[1], period[1])));
        }
    }
    band_ = QImage();
    deviceScale_ = deviceScale;
}

void TiledPattern::clear()
{
    tile_ = QImage();
    band_ = QImage();
    deviceScale_ = 0;
}

void TiledPattern::makeBand(int width)
{
    // Whole tiles across, one more than the canvas needs so any phase fits.
    const int across = (width + tile_.width() - 1) / tile_.width() + 1;
    const int down = std::max(1, (kBandRows + tile_.height() - 1) / tile_.height());
    band_ = QImage(across * tile_.width(), down * tile_.height(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&band_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int y = 0; y < down; ++y)
        for (int x = 0; x < across; ++x)
            painter.drawImage(x * tile_.width(), y * tile_.height(), tile_);
}

namespace {

// The canvas in device pixels.
QRect deviceBounds(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    if (!device)
        return {};
    const int type = device->devType();
    if (type == QInternal::Image || type == QInternal::Pixmap)
        return QRect(0, 0, device->width(), device->height());
    const double ratio = device->devicePixelRatio();
    return QRect(0, 0, int(std::ceil(device->width() * ratio)), int(std::ceil(device->height() * ratio)));
}

int positiveRemainder(int value, int modulus)
{
    const int r = value % modulus;
    return r < 0 ? r + modulus : r;
}

} // namespace

void TiledPattern::draw(QPainter& painter, const DeviceFrame& frame, const QRectF& area, const QPointF& origin)
{
    if (tile_.isNull())
        return;
    const QRect target = frame.toDeviceRect(area) & deviceBounds(painter);
    if (target.isEmpty())
        return;
    if (band_.isNull() || band_.width() < target.width() + tile_.width())
        makeBand(target.width());
    const QPoint at = frame.toDevicePixel(origin);
    const int sx = positiveRemainder(target.left() - at.x(), tile_.width());
    int sy = positiveRemainder(target.top() - at.y(), tile_.height());
    DevicePixelScope device(painter);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int y = target.top(); y <= target.bottom();) {
        const int rows = std::min(band_.height() - sy, target.bottom() + 1 - y);
        painter.drawImage(QPoint(target.left(), y), band_, QRect(sx, sy, target.width(), rows));
        y += rows;
        sy = 0;
    }
}

int quarterTurnsOf(RasterDirection direction)
{
    switch (direction) {
    case RasterDirection::right:
        return 2;
    case RasterDirection::top:
        return 1;
    case RasterDirection::bottom:
        return 3;
    default:
        return 0;
    }
}

TexturePlacement placeTexture(int quarterTurns, const QPointF& centre, double side, const QPointF& offset)
{
    // The texture's top-left corner in its own frame, before the turn.
    const double u = -side / 2 + offset.x();
    const double v = -side / 2 + offset.y();
    const double cx = centre.x();
    const double cy = centre.y();
    TexturePlacement p;
    switch (quarterTurns & 3) {
    case 0: // screen (x, y) = centre + (u, v)
        p.xAxis = {0, 1};
        p.yAxis = {1, 1};
        p.origin = {cx + u, cy + v};
        p.area = QRectF(p.origin.x(), p.origin.y(), side, side);
        break;
    case 1: // +90°: screen = centre + (-v, u)
        p.xAxis = {1, -1};
        p.yAxis = {0, 1};
        p.origin = {cx - v, cy + u};
        p.area = QRectF(p.origin.x() - side, p.origin.y(), side, side);
        break;
    case 2: // 180°: screen = centre - (u, v)
        p.xAxis = {0, -1};
        p.yAxis = {1, -1};
        p.origin = {cx - u, cy - v};
        p.area = QRectF(p.origin.x() - side, p.origin.y() - side, side, side);
        break;
    default: // -90°: screen = centre + (v, -u)
        p.xAxis = {1, 1};
        p.yAxis = {0, -1};
        p.origin = {cx + v, cy - u};
        p.area = QRectF(p.origin.x(), p.origin.y() - side, side, side);
        break;
    }
    return p;
}

} // namespace raster
