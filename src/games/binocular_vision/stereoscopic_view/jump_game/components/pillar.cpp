/*
 * Draws one pillar: first the wave strips under it, then its picture pair at the disparity of its
 * type, with colours fetched from the callback on every frame. The lotus and stump pictures are
 * function-local statics shared by all pillars.
 */
#include "games/binocular_vision/stereoscopic_view/jump_game/components/pillar.h"

#include "games/kit/picture_store.h"

#include <QPainter>

namespace jump_game {

// The static is built on the first call, so storedPicture runs once however many pillars are made.
const QImage& Pillar::lotusImage()
{
    static const QImage image = storedPicture(QStringLiteral("assets/res/img_lotus.png")).image;
    return image;
}

const QImage& Pillar::treeImage()
{
    static const QImage image = storedPicture(QStringLiteral("assets/res/img_tree2.png")).image;
    return image;
}

// A side × side square anchored by its bottom-left corner at (x, canvasHeight). jumpStartX starts
// at x because the game slides each pillar from there during a jump.
Pillar::Pillar(PillarType type, double x, double canvasHeight, double side,
               std::shared_ptr<stereoscopic_view::PicturePairs> pairs, Colors colors,
               std::shared_ptr<WaveStrips> waves, bool lotus)
    : PositionComponent(Options{.position = pyrix::Vec2(x, canvasHeight),
                                .size = pyrix::Vec2(side, side),
                                .anchor = pyrix::Anchor::bottomLeft}),
      pillarSize(side),
      type(type),
      jumpStartX(x),
      pairs_(std::move(pairs)),
      colors_(std::move(colors)),
      waves_(std::move(waves))
{
    // Once both pictures are there.
    if (!lotusImage().isNull() && !treeImage().isNull())
        image = lotus ? lotusImage() : treeImage();
}

void Pillar::update(double dt)
{
    // The phase grows 2 per second and wraps to 0 past 40, the strips' wave period, so the wrap
    // shows no jump in the waves; after 20 s it is back near 0.
    wavePhase += 2 * dt;
    if (wavePhase > 40)
        wavePhase = 0;
}

void Pillar::render(QPainter& canvas)
{
    // The waves are drawn first so the picture pair paints over them.
    waves_->draw(canvas, size().y(), wavePhase);
    pairs_->draw(canvas, image, QRectF(0, 0, size().x(), size().y()), disparityOf(type), colors_());
}

} // namespace jump_game
