/*
 * Draws the dog as a picture pair at the disparity of its target pillar type. It is a square a
 * twentieth of the canvas width, at priority 10, and is placed on the first pillar when made and
 * on each reset.
 */
#include "games/binocular_vision/stereoscopic_view/jump_game/components/player.h"

#include "games/kit/picture_store.h"

namespace jump_game {

Player::Player(PillarType targetPillarType, const pyrix::Vec2& canvasSize, double pillarSide,
               std::shared_ptr<stereoscopic_view::PicturePairs> pairs,
               std::function<stereoscopic_view::PairColors()> colors)
    : PositionComponent(Options{.position = pyrix::Vec2(0, 0),
                                .size = pyrix::Vec2(canvasSize.x() / 20, canvasSize.x() / 20),
                                .anchor = pyrix::Anchor::bottomCenter,
                                .priority = 10}),
      image(storedPicture(QStringLiteral("assets/res/img_dog.png")).image),
      targetPillarType(targetPillarType),
      pairs_(std::move(pairs)),
      colors_(std::move(colors))
{
    reset(canvasSize, pillarSide);
}

void Player::reset(const pyrix::Vec2& canvasSize, double pillarSide)
{
    // Its x is the middle of the first pillar, which the game puts at x = 100, and its y is that
    // pillar's top. A 1000 × 600 canvas with side 100 puts the feet at (150, 500).
    setPosition(pyrix::Vec2(pillarSide / 2 + 100, canvasSize.y() - pillarSide));
    isOnGround = true;
}

void Player::render(QPainter& canvas)
{
    // Colours are fetched on each draw, so a change in what the callback returns shows on the next
    // frame.
    pairs_->draw(canvas, image, QRectF(0, 0, size().x(), size().y()), disparityOf(targetPillarType), colors_());
}

} // namespace jump_game
