#pragma once

#include "games/raster/device_frame.h"
#include "games/raster/move_direction.h"

#include <QImage>
#include <QRgb>
#include <cstddef>
#include <functional>

class QPainter;

namespace raster {

// A flat pattern that repeats along the screen's axes (bars or a board, drifted
// or shifted in steps of a quarter turn), kept at device resolution as one band
// a canvas wide and a few rows high, and blitted band by band: a frame records
// nothing and allocates nothing (a tiled brush would allocate on every fill).
//
// The pattern is given in its own texture coordinates (tx, ty); each screen axis
// runs along one texture axis, forwards or backwards, which is how a quarter or
// half turn of the pattern is drawn without turning the painter.
class TiledPattern {
public:
    // The colour at a point of the texture.
    using Sampler = std::function<QRgb(double tx, double ty)>;

    struct Axis {
        int textureAxis = 0; // 0: the screen axis runs along tx, 1: along ty
        int sense = 1;       // -1: backwards
    };

    // `periods`: the pattern's repeat along tx and ty in logical pixels (0: constant).
    void build(const Sampler& sample, QSizeF periods, Axis xAxis, Axis yAxis, double deviceScale);
    void clear();
    bool isNull() const { return tile_.isNull(); }
    // Whether the tile must be made (again) for a painter of this pixel ratio.
    bool needsBuild(double deviceScale) const { return tile_.isNull() || deviceScale_ != deviceScale; }
    double deviceScale() const { return deviceScale_; }
    std::size_t bytes() const { return std::size_t(tile_.sizeInBytes() + band_.sizeInBytes()); }

    // Fills `area` (logical) with the pattern, its texture origin at `origin` (logical).
    // The band is made again only when the canvas grows past it.
    void draw(QPainter& painter, const DeviceFrame& frame, const QRectF& area, const QPointF& origin);

private:
    void makeBand(int width);

    QImage tile_;
    QImage band_;
    double deviceScale_ = 0;
};

// Where a square texture of `side` logical pixels lands when it is drawn centred
// on `centre`, shifted by `offset` in its own frame and then turned by a number of
// quarter turns clockwise (0, 1: +90°, 2: 180°, 3: -90°).
struct TexturePlacement {
    TiledPattern::Axis xAxis;
    TiledPattern::Axis yAxis;
    QPointF origin; // the screen point of texture (0, 0)
    QRectF area;    // the texture's square on the screen
};
TexturePlacement placeTexture(int quarterTurns, const QPointF& centre, double side, const QPointF& offset);

// The quarter turns of a drifting texture: every drift runs along the texture's
// own -x, and the turn points it left, right, up or down.
int quarterTurnsOf(RasterDirection direction);

} // namespace raster
