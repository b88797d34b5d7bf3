/*
 * Draws pegs from a shared set of three cached sprites, one per fill colour, each a filled circle
 * with a one-pixel white outline. PegSprites throws its cache away when asked for a new pixel
 * ratio. ChessPiece picks the colour from its selection flags and raises its draw priority while
 * selected.
 */
#include "games/fine_stimulation/jump_chess/components/chess_piece.h"

#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace jump_chess {

const QImage& PegSprites::sprite(QRgb fill, qreal pixelRatio)
{
    // A new ratio drops all three images, so each one is redrawn lazily at the new density.
    if (pixelRatio != pixelRatio_) {
        pixelRatio_ = pixelRatio;
        for (QImage& image : sprites_)
            image = QImage();
    }
    // Any colour other than the normal and valid ones shares slot 2, the invalid one.
    const size_t index = fill == ChessPiece::normalColor ? 0 : fill == ChessPiece::validColor ? 1 : 2;
    QImage& image = sprites_[index];
    if (image.isNull()) {
        // Room for the half of the outline that lies outside the circle.
        const int side = int(std::ceil((2 * radius_ + 2) * pixelRatio));
        image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(pixelRatio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The centre is offset by one pixel to match that extra room; a radius of 21 gives a
        // 44-unit image centred at 22.
        const QPointF centre(radius_ + 1, radius_ + 1);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(fill));
        painter.drawEllipse(centre, radius_, radius_);
        // The outline is a second pass over the same circle, so it sits on top of the fill.
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, radius_, radius_);
    }
    return image;
}

ChessPiece::ChessPiece(const pyrix::Vec2& boardPos, const pyrix::Vec2& position,
                       std::shared_ptr<PegSprites> sprites)
    : PositionComponent({.position = position,
                         .size = pyrix::Vec2(2 * sprites->radius(), 2 * sprites->radius()),
                         .anchor = pyrix::Anchor::center,
                         .priority = restingPriority}),
      boardPos(boardPos),
      sprites_(std::move(sprites))
{
}

void ChessPiece::select()
{
    isSelected = true;
    setPriority(selectedPriority);
}

void ChessPiece::unselect()
{
    isSelected = false;
    // isValidTarget is cleared as well, so the next selected peg starts red until a drag update
    // checks it again.
    isValidTarget = false;
    setPriority(restingPriority);
}

void ChessPiece::render(QPainter& canvas)
{
    const QRgb fill = !isSelected ? normalColor : isValidTarget ? validColor : invalidColor;
    const qreal ratio = canvas.device() ? canvas.device()->devicePixelRatio() : 1.0;
    // Drawn at (−1, −1) to cancel the one-pixel border the sprite adds around the 2×radius box.
    canvas.drawImage(QPointF(-1, -1), sprites_->sprite(fill, ratio));
}

} // namespace jump_chess
