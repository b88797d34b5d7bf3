/*
 * Draws a texture square centred on the viewport. While the direction is a turning one, the
 * subclass fills a turned brush. Otherwise the subclass's device-resolution tile is blitted at the
 * placement given by its quarter turns and offsets. Resizing and removal drop the cached pictures,
 * and the next frame that needs them makes them again.
 */
#include "games/raster/sub/texture_render.h"

#include <cmath>
#include <numbers>

namespace raster {

void TextureRender::turnWithClock()
{
    angle_ = positiveMod(elapsedMs_, rotationPeriodMs) / rotationPeriodMs * 2 * std::numbers::pi;
}

void TextureRender::onGameResize(const pyrix::Vec2& size)
{
    RasterRender::onGameResize(size);
    // The unit is a fortieth of the longer side, in whole pixels: a 1000 px side gives 25, and a
    // side under 40 px gives 0, so render draws nothing.
    unit_ = double(int(maxSide()) / 40);
    removed_ = false;
    dropPictures();
}

void TextureRender::onRemoved()
{
    removed_ = true;
    dropPictures();
}

void TextureRender::render(QPainter& canvas, pyrix::PyrixGame& game)
{
    if (!size_ || removed_ || unit_ <= 0)
        return;
    const QPointF centre = viewportCentre(game);
    const double side = textureSide();
    if (isRotating(direction_)) {
        drawTurning(canvas, centre, side);
        return;
    }
    const std::optional<DeviceFrame> frame = deviceFrameOf(canvas);
    if (!frame)
        return;
    TiledPattern& tile = tileFor(frame->scale);
    const TexturePlacement at = placeTexture(quarterTurns(), centre, side, {offsetX_, offsetY_});
    tile.draw(canvas, *frame, at.area, at.origin);
}

} // namespace raster
