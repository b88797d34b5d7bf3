#pragma once

#include "engine/geometry/vec2.h"
#include "games/raster/move_direction.h"

#include <QColor>
#include <QPointF>
#include <QRgb>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

class QPainter;

namespace pyrix {
class PyrixGame;
}

namespace raster {

// One animated full-screen raster pattern with its own millisecond clock. An
// owner component hands it the game's size, advances it every frame and asks
// it to draw onto the owner's canvas (in the game's canvas coordinates, the
// pattern centred on the game's viewport). Until it has a size, and for the
// picture-backed renders until their picture is ready, it draws nothing.
class RasterRender {
public:
    virtual ~RasterRender() = default;

    // Advances the clock by dt seconds.
    virtual void update(double dt) { elapsedMs_ += dt * 1000; }
    virtual void render(QPainter& canvas, pyrix::PyrixGame& game) = 0;
    virtual void onGameResize(const pyrix::Vec2& size) { size_ = pyrix::Vec2(size.x(), size.y()); }
    // The owner has left the game: cached pictures go, and late ones are dropped.
    virtual void onRemoved() {}

    const std::optional<pyrix::Vec2>& size() const { return size_; }
    double elapsedMs() const { return elapsedMs_; }
    double angle() const { return angle_; }
    // Bytes of the pictures this render keeps.
    virtual std::size_t cacheBytes() const { return 0; }

    // The larger side of the stored size (0 without one).
    double maxSide() const { return size_ ? std::max(size_->x(), size_->y()) : 0; }
    // The side of the bars' and boards' texture square: 1.5·M in whole pixels.
    double textureSide() const { return std::floor(1.5 * maxSide()); }

protected:
    std::optional<pyrix::Vec2> size_;
    double elapsedMs_ = 0;
    double angle_ = 0;
};

// t mod n, never negative.
double positiveMod(double value, double modulus);
// The game's viewport centre, where every pattern but the full field is centred.
QPointF viewportCentre(pyrix::PyrixGame& game);

// The stimulus colours.
namespace colors {
inline constexpr QRgb black = 0xFF000000;
inline constexpr QRgb white = 0xFFFFFFFF;
inline constexpr QRgb red = 0xFFFF0000;
inline constexpr QRgb green = 0xFF00FF00;
inline constexpr QRgb blue = 0xFF0000FF;
inline constexpr QRgb yellow = 0xFFFFEB3B;
} // namespace colors

using ColorList = std::vector<QRgb>;

} // namespace raster
