/*
 * Draws the peg-solitaire board into a cached image that matches the canvas pixel ratio. The image
 * holds translucent blue rings centred on the board and reaching past it, then a grey square for
 * each hole. The constructor works out how far the rings spill beyond the square. drawPicture
 * paints everything offset by that margin. render redraws only when the pixel ratio changes, then
 * blits the picture shifted back by the margin.
 */
#include "games/fine_stimulation/jump_chess/components/chess_board.h"

#include "games/fine_stimulation/jump_chess/components/cross_pattern.h"

#include <QPainter>
#include <QPaintDevice>
#include <cmath>

namespace jump_chess {
namespace {

// One ring: its pen alpha, its stroke width, and the divisor of the board side that gives its
// radius, where a smaller divisor makes a larger ring.
struct Ring {
    int alpha;
    double width;
    double divisor;
};
// Listed from the innermost, most opaque and widest stroke to the outermost and faintest: with a
// 350 side the radii run from 200 to about 259.
constexpr Ring kRings[] = {{153, 3.0, 1.75}, {128, 2.8, 1.65}, {102, 2.6, 1.55}, {76, 2.4, 1.45}, {51, 2.2, 1.35}};
constexpr QRgb kRingColor = 0xFF2196F3;

} // namespace

ChessBoard::ChessBoard(const pyrix::Vec2& position, double cellSize)
    : PositionComponent({.position = position, .size = pyrix::Vec2(kBoardCells * cellSize, kBoardCells * cellSize)}),
      cellSize_(cellSize)
{
    // With 50-pixel cells the side is 350, so the margin is ceil(259.26 − 175 + 2.2) = 87.
    const double side = kBoardCells * cellSize;
    // The widest ring and half its stroke, plus a pixel for the antialiasing.
    margin_ = std::ceil(side / 1.35 - side / 2 + 2.2);
}

void ChessBoard::drawPicture(qreal pixelRatio)
{
    const double side = kBoardCells * cellSize_;
    const double extent = side + 2 * margin_;
    // The image size is in device pixels, so the extent is scaled and rounded up;
    // setDevicePixelRatio lets the painter keep working in logical units.
    picture_ = QImage(QSize(int(std::ceil(extent * pixelRatio)), int(std::ceil(extent * pixelRatio))),
                      QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(pixelRatio);
    picture_.fill(Qt::transparent);
    QPainter painter(&picture_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(margin_, margin_);
    const QPointF centre(side / 2, side / 2);
    painter.setBrush(Qt::NoBrush);
    for (const Ring& ring : kRings) {
        QColor color = QColor::fromRgba(kRingColor);
        color.setAlpha(ring.alpha);
        painter.setPen(QPen(color, ring.width));
        const double radius = side / ring.divisor;
        painter.drawEllipse(centre, radius, radius);
    }
    QColor cell = QColor::fromRgba(cellColor);
    cell.setAlphaF(float(cellOpacity));
    painter.setPen(Qt::NoPen);
    painter.setBrush(cell);
    for (int row = 0; row < kBoardCells; ++row)
        for (int column = 0; column < kBoardCells; ++column)
            if (isHole(row, column))
                painter.drawRect(QRectF(column * cellSize_ + 1, row * cellSize_ + 1, cellSize_ - 2, cellSize_ - 2));
}

void ChessBoard::render(QPainter& canvas)
{
    const qreal ratio = canvas.device() ? canvas.device()->devicePixelRatio() : 1.0;
    // The picture is drawn on first use and redrawn whenever the target device's ratio differs
    // from the one it was made for.
    if (picture_.isNull() || picture_.devicePixelRatio() != ratio)
        drawPicture(ratio);
    // Drawn at minus the margin so the board square, not the ring margin, sits at the component's
    // origin.
    canvas.drawImage(QPointF(-margin_, -margin_), picture_);
}

} // namespace jump_chess
