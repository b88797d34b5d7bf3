#include "games/binocular_vision/simultaneously_view/duck_balloon/components/balloon.h"

#include "engine/rendering/color_filter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace duck_balloon {
namespace {

// The letter in bold at 0.3 of the balloon's width, on a clear picture the
// size of its laid-out advance and line height.
QImage laidOutLetter(const QString& letter, double side, const QColor& color)
{
    QFont font;
    font.setPixelSize(std::max(1, int(std::lround(0.3 * side))));
    font.setWeight(QFont::Bold);
    const QFontMetricsF metrics(font);
    const QSize pixels(std::max(1, int(std::ceil(metrics.horizontalAdvance(letter)))),
                       std::max(1, int(std::ceil(metrics.height()))));
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QPointF(0, metrics.ascent()), letter);
    return picture;
}

} // namespace

Balloon::Balloon(const pyrix::Vec2& centre, double side, const QString& letter, bool isRed)
    : PositionComponent(
          Options{.position = centre, .size = pyrix::Vec2(side, side), .anchor = pyrix::Anchor::center}),
      letter(letter), isRed(isRed), paint_(QColor::fromRgba(isRed ? 0xFFFF0000 : 0xFF0000FF)),
      image_(QStringLiteral("assets/res/img_balloon.png"), QStringLiteral("气球图片加载失败: "))
{
    paint_.setColorFilter(pyrix::ColorFilter::sourceIn(paint_.color()));
    paint_.setCompositionMode(QPainter::CompositionMode_Multiply);
    letterPicture_ = laidOutLetter(letter, side, paint_.color());
}

QPoint Balloon::letterCorner() const
{
    // On whole pixels, so the laid-out letter is blitted as it is.
    return QPointF((size().x() - letterPicture_.width()) / 1.8, (size().y() - letterPicture_.height()) / 4).toPoint();
}

void Balloon::render(QPainter& canvas)
{
    if (!image_.isLoaded())
        return;
    const QRectF box(0, 0, size().x(), size().y());
    image_.draw(canvas, box, paint_, simultaneously_view::PictureFit::contain);
    // A little right of the middle, in the upper part: inside the oval.
    canvas.drawImage(letterCorner(), letterPicture_);
}

} // namespace duck_balloon
