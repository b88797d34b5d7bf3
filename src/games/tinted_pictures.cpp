/*
 * Makes and keeps tinted copies keyed by the picture's cache key, the colour and the target size,
 * so a repeated request returns the stored image without another pass.
 */
#include "games/tinted_pictures.h"

#include <QPainter>

const QImage& TintedPictures::tinted(const QImage& picture, const QColor& color, QSize size)
{
    const QSize target = size.isEmpty() ? picture.size() : size;
    const Key key{picture.cacheKey(), color.rgba(), target};
    auto found = cache_.constFind(key);
    if (found != cache_.constEnd())
        return *found;
    QImage copy = (target == picture.size() ? picture
                                            : picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&copy);
        // SourceIn keeps each pixel's alpha and replaces its colour, so the fill takes the
        // picture's shape.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(copy.rect(), color);
    }
    return *cache_.insert(key, std::move(copy));
}
