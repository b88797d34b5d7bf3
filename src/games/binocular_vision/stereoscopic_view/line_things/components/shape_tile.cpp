/*
 * Builds and paints one grid tile. The constructor loads the animal's stored picture once. Each
 * render hands that picture to the shared PicturePairs, with colours fetched from the callback at
 * that moment, so a change of glasses shows the next time the tile is drawn.
 */
#include "games/binocular_vision/stereoscopic_view/line_things/components/shape_tile.h"

#include "games/kit/picture_store.h"

#include <QPainter>

namespace line_things {

ShapeTile::ShapeTile(ImageTypeAnimalFull animal, double separation, const pyrix::Vec2& gridPosition,
                     const pyrix::Vec2& position, const pyrix::Vec2& size,
                     std::shared_ptr<stereoscopic_view::PicturePairs> pairs,
                     std::function<stereoscopic_view::PairColors()> colors)
    : FlashComponentMixin(position, size),
      separation(separation),
      animal(animal),
      gridPosition(gridPosition),
      image(storedPicture(animal.path()).image),
      pairs_(std::move(pairs)),
      colors_(std::move(colors))
{
}

void ShapeTile::render(QPainter& canvas)
{
    const double w = size().x();
    const double h = size().y();
    // The picture rect is inset 4 px on each side; the last rect is the tile's full bounds.
    pairs_->draw(canvas, image, QRectF(4, 4, w - 8, h - 8), separation, colors_(), QRectF(0, 0, w, h));
    if (isSelected) {
        canvas.save();
        canvas.setPen(QPen(Qt::black, 2));
        canvas.setBrush(Qt::NoBrush);
        canvas.drawRect(QRectF(0, 0, w, h));
        canvas.restore();
    }
}

} // namespace line_things
