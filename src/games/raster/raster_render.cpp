/*
 * Two helpers for the patterns: a modulus that never goes negative, and the centre of the camera's
 * viewport.
 */
#include "games/raster/raster_render.h"

#include "engine/camera/camera_component.h"
#include "engine/camera/viewport.h"
#include "engine/game/pyrix_game.h"

#include <cmath>

namespace raster {

double positiveMod(double value, double modulus)
{
    const double r = std::fmod(value, modulus);
    // fmod keeps the sign of the value, so fmod(-250, 2000) is -250, which is lifted here to 1750.
    return r < 0 ? r + modulus : r;
}

QPointF viewportCentre(pyrix::PyrixGame& game)
{
    const pyrix::Vec2& size = game.camera().viewport().size();
    return {size.x() / 2, size.y() / 2};
}

} // namespace raster
