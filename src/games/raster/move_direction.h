#pragma once

namespace raster {

// How a raster pattern moves: drifts one way, turns about the centre, or flickers in place.
enum class RasterDirection { left, right, top, bottom, rotationLeft, rotationRight, flashH, flashV };

inline bool isMoving(RasterDirection direction) { return int(direction) <= int(RasterDirection::bottom); }
inline bool isRotating(RasterDirection direction)
{
    return direction == RasterDirection::rotationLeft || direction == RasterDirection::rotationRight;
}
inline bool isFlashing(RasterDirection direction) { return int(direction) > int(RasterDirection::rotationRight); }

} // namespace raster
