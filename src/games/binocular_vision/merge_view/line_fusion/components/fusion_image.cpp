/*
 * Draws one tinted picture, read once through the picture store when the component loads. It is
 * fitted centred in its box and multiplied over what lies below. A failed read is logged and
 * leaves the picture null, so render keeps drawing the outline instead.
 */
#include "games/binocular_vision/merge_view/line_fusion/components/fusion_image.h"

#include "common/log.h"
#include "games/kit/picture_store.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace line_fusion {

FusionImage::FusionImage(const QString& path, const QColor& color, const pyrix::Vec2& position,
                         const pyrix::Vec2& size)
    : PositionComponent(Options{.position = position, .size = size, .anchor = pyrix::Anchor::center}),
      path_(path),
      color_(color)
{
}

std::optional<QFuture<void>> FusionImage::onLoad()
{
    loadImage();
    return std::nullopt;
}

void FusionImage::loadImage()
{
    printLine(QStringLiteral("开始加载图片: ") + path_);
    const StoredPicture picture = storedPicture(path_);
    if (picture.image.isNull()) {
        printLine(QStringLiteral("图片加载失败: ") + path_ + QStringLiteral(" - 错误:") + picture.error);
        return;
    }
    image_ = picture.image;
    printLine(QStringLiteral("图片加载成功: ") + path_ + QStringLiteral(" - 尺寸:") + QString::number(image_.width()) +
              QStringLiteral("x") + QString::number(image_.height()));
}

void FusionImage::render(QPainter& canvas)
{
    const double w = size().x();
    const double h = size().y();
    if (image_.isNull()) {
        canvas.setPen(QPen(QColor::fromRgba(0xFFFF0000), 2));
        canvas.setBrush(Qt::NoBrush);
        canvas.drawRect(QRectF(0, 0, w, h));
        return;
    }
    // Fits with the aspect kept: a 400×300 picture in a 200×200 box gives scale 0.5, a 200×150
    // size, drawn 25 px down.
    const double scale = std::min(w / image_.width(), h / image_.height());
    // Rounded sizes are held at 1 px or more.
    const QSize fitted(std::max(1, int(std::lround(image_.width() * scale))),
                       std::max(1, int(std::lround(image_.height() * scale))));
    // The previous mode is put back so components drawn after this one are not multiplied.
    const QPainter::CompositionMode previous = canvas.compositionMode();
    canvas.setCompositionMode(QPainter::CompositionMode_Multiply);
    canvas.drawImage(QPointF((w - fitted.width()) / 2, (h - fitted.height()) / 2), tinted_.tinted(image_, color_, fitted));
    canvas.setCompositionMode(previous);
}

} // namespace line_fusion
