/*
 * Models a basket as a fixed-size positioned component. It draws its image as a red-first stereo
 * pair whose disparity comes from its depth. checkCollision lets the game test whether a dragged
 * fruit's centre has entered it.
 */
#include "games/binocular_vision/stereoscopic_view/fruit_game/components/basket.h"

#include "games/binocular_vision/stereoscopic_view/fruit_game/components/fruit.h"
#include "games/kit/picture_store.h"

namespace fruit_game {

Basket::Basket(StereoDepth depth, const pyrix::Vec2& position, std::shared_ptr<stereoscopic_view::PicturePairs> pairs)
    : PositionComponent(Options{.position = position, .size = pyrix::Vec2(kWidth, kHeight)}),
      depth(depth),
      image(storedPicture(QStringLiteral("assets/res/img_backet.png")).image),
      pairs_(std::move(pairs))
{
}

bool Basket::checkCollision(const Fruit& fruit) const
{
    // The inset is taken from the width for all four sides: 12 for a 120-wide basket. A basket at
    // (100, 490) takes centres with x in [112, 208) and y in [502, 578).
    const double inset = 0.1 * size().x();
    const double left = position().x() + inset;
    const double top = position().y() + inset;
    const double right = position().x() + size().x() - inset;
    const double bottom = position().y() + size().y() - inset;
    const double cx = fruit.position().x() + fruit.size().x() / 2;
    const double cy = fruit.position().y() + fruit.size().y() / 2;
    return cx >= left && cx < right && cy >= top && cy < bottom;
}

void Basket::render(QPainter& canvas)
{
    // Drawn in local coordinates from 0 to its size, through the pairs object shared with the
    // fruits.
    pairs_->draw(canvas, image, QRectF(0, 0, size().x(), size().y()), disparityOf(depth),
                 stereoscopic_view::PairColors::redFirst());
}

} // namespace fruit_game
