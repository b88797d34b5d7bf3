/*
 * Makes and keeps copies of pictures that may be scaled, mirrored and tinted, keyed by the
 * source's cache key, colour, size and mirroring. tinted and scaled differ only in passing a
 * colour.
 */
#include "games/kit/tinted_pictures.h"

#include <QPainter>

const QImage& TintedPictures::tinted(const QImage& picture, const QColor& color, QSize size, bool mirrored)
{
    return copy(picture, color.rgba(), size, mirrored);
}

const QImage& TintedPictures::scaled(const QImage& picture, QSize size, bool mirrored)
{
    return copy(picture, std::nullopt, size, mirrored);
}

const QImage& TintedPictures::copy(const QImage& picture, std::optional<QRgb> color, QSize size, bool mirrored)
{
    const QSize target = size.isEmpty() ? picture.size() : size;
    const Key key{picture.cacheKey(), color, target, mirrored};
    auto found = cache_.constFind(key);
    if (found != cache_.constEnd())
        return *found;
    // At the picture's own size no scaling is done, only the format change.
    QImage copy = (target == picture.size() ? picture
                                            : picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (mirrored)
        copy = std::move(copy).mirrored(true, false);
    if (color) {
        QPainter painter(&copy);
        // Source-in keeps each pixel's coverage and replaces its colour; the premultiplied
        // conversion above gives it the alpha channel it keeps.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(copy.rect(), QColor::fromRgba(*color));
    }
    return *cache_.insert(key, std::move(copy));
}
