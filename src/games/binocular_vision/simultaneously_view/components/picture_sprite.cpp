/*
 * Keeps one decoded image per path for the whole process, with failed decodes remembered as an
 * error text. Draws a sprite's image fitted into a box through a paint. Scaled or tinted copies
 * come from one shared TintedPictures, and the painter's composition mode and opacity are restored
 * after each draw.
 */
#include "games/binocular_vision/simultaneously_view/components/picture_sprite.h"

#include "common/utils/asset_bundle.h"
#include "games/kit/tinted_pictures.h"

#include <QHash>
#include <QPainter>
#include <cmath>
#include <cstdio>

namespace simultaneously_view {
namespace {

int& decodes()
{
    // Raised only on a cache miss, so a second lookup of the same path adds nothing.
    static int count = 0;
    return count;
}

QHash<QString, DecodedPicture>& decodedByPath()
{
    static QHash<QString, DecodedPicture> pictures;
    return pictures;
}

TintedPictures& tintedCopies()
{
    static TintedPictures copies;
    return copies;
}

} // namespace

const DecodedPicture& decodedPicture(const QString& path)
{
    auto& pictures = decodedByPath();
    auto found = pictures.constFind(path);
    if (found != pictures.constEnd())
        return *found;
    ++decodes();
    AssetBundle::DecodedImage decoded = AssetBundle::image(path);
    DecodedPicture picture{std::move(decoded.image), decoded.error};
    // A null image from the bundle that has no error still gets an error text, so the remembered
    // failure is never blank.
    if (picture.image.isNull() && picture.error.isEmpty())
        picture.error = QStringLiteral("cannot decode %1").arg(path);
    return *pictures.insert(path, std::move(picture));
}

int pictureDecodeCount() { return decodes(); }

PictureSprite::PictureSprite(const QString& path, const QString& failureLine) : path_(path)
{
    const DecodedPicture& decoded = decodedPicture(path);
    if (decoded.image.isNull()) {
        std::fprintf(stderr, "%s\n", qPrintable(failureLine + decoded.error));
        // picture_ stays null, so isLoaded is false and draw returns at once.
        return;
    }
    picture_ = &decoded.image;
}

void PictureSprite::draw(QPainter& canvas, const QRectF& box, const pyrix::Paint& paint, PictureFit fit,
                         bool mirrored) const
{
    if (!picture_ || box.isEmpty())
        return;
    const QSizeF drawn =
        fit == PictureFit::stretch ? box.size() : QSizeF(picture_->size()).scaled(box.size(), Qt::KeepAspectRatio);
    // Rounded to whole pixels and at least 1 each way, so a tiny box still asks for a valid image
    // size.
    const QSize pixels(std::max(1, int(std::lround(drawn.width()))), std::max(1, int(std::lround(drawn.height()))));
    const QImage* copy = picture_;
    if (paint.colorFilter())
        copy = &tintedCopies().tinted(*picture_, paint.colorFilter()->color(), pixels, mirrored);
    else if (mirrored || pixels != picture_->size())
        copy = &tintedCopies().scaled(*picture_, pixels, mirrored);
    const QRectF target(box.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn);

    const QPainter::CompositionMode previousMode = canvas.compositionMode();
    const double previousOpacity = canvas.opacity();
    canvas.setCompositionMode(paint.compositionMode());
    canvas.setOpacity(previousOpacity * paint.color().alphaF());
    // A copy already at the target size is drawn unscaled at its top-left; otherwise, as with
    // fractional sizes, the painter scales it.
    if (target.size() == QSizeF(copy->size()))
        canvas.drawImage(target.topLeft(), *copy);
    else
        canvas.drawImage(target, *copy);
    canvas.setOpacity(previousOpacity);
    canvas.setCompositionMode(previousMode);
}

} // namespace simultaneously_view
