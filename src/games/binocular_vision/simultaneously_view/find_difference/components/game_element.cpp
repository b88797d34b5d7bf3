/*
 * Draws one picture stretched over its box, tinted solid red or blue and multiplied onto the
 * canvas. render draws it at the component's origin, and renderShifted draws the same at an offset
 * and always reports true.
 */
#include "games/binocular_vision/simultaneously_view/find_difference/components/game_element.h"

#include "engine/rendering/color_filter.h"

#include <QPainter>

namespace find_difference {

GameElement::GameElement(const QString& imagePath, bool isRed, const pyrix::Vec2& position, const pyrix::Vec2& size)
    : PositionComponent(Options{.position = position, .size = size}), imagePath(imagePath), isRed(isRed),
      image_(imagePath, QStringLiteral("图片加载失败: "))
{
    // sourceIn replaces each pixel's colour with the tint and keeps the picture's alpha, so only
    // the shape survives.
    paint_.setColorFilter(
        pyrix::ColorFilter::sourceIn(QColor::fromRgba(isRed ? 0xFFFF0000 : 0xFF0000FF)));
    paint_.setCompositionMode(QPainter::CompositionMode_Multiply);
}

void GameElement::render(QPainter& canvas) { renderShifted(canvas, {}); }

bool GameElement::renderShifted(QPainter& canvas, const QPointF& shift)
{
    image_.draw(canvas, QRectF(shift, QSizeF(size().x(), size().y())), paint_,
                simultaneously_view::PictureFit::stretch);
    return true;
}

} // namespace find_difference
