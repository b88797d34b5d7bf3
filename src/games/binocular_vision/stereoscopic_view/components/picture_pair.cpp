/*
 * Makes and caches red-blue picture pairs. draw moves the clip into box coordinates and reads the
 * device pixel ratio. pair looks up the key or has make build the pair from two tinted copies, the
 * second multiplied over the first. Sub-pixel shifts come from shiftedRight, which interpolates
 * rather than rounding. Once kKeptPairs pairs are held, the cache and its tinted copies are
 * cleared together.
 */
#include "games/binocular_vision/stereoscopic_view/components/picture_pair.h"

#include <QPainter>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>

namespace stereoscopic_view {
namespace {

const QColor kRed = QColor::fromRgba(0xFFFF0000);
const QColor kBlue = QColor::fromRgba(0xFF0000FF);

// Every window size a patient drags through makes pairs of its own; past this
// many the old ones are dropped and the pairs in use are made again.
constexpr int kKeptPairs = 512;

// `image` moved right by `fraction` (0 ≤ fraction < 1) of a pixel, one pixel
// wider: each pixel the linear mix of its own and its left neighbour's
// premultiplied channels, which is what the copy would look like drawn there.
QImage shiftedRight(const QImage& image, double fraction)
{
    QImage out(image.width() + 1, image.height(), QImage::Format_ARGB32_Premultiplied);
    // The fraction in 1/256ths: 0.25 gives weight 64 and keep 192, so each channel is (own·192 +
    // left·64 + 128) >> 8, rounded to nearest.
    const int weight = int(std::lround(fraction * 256));
    const int keep = 256 - weight;
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const quint32*>(image.constScanLine(y));
        auto* line = reinterpret_cast<quint32*>(out.scanLine(y));
        // left starts transparent, so the first column fades in. The extra column x == width mixes
        // transparent with the last pixel, giving the right edge.
        quint32 left = 0;
        for (int x = 0; x <= image.width(); ++x) {
            const quint32 own = x < image.width() ? in[x] : 0;
            quint32 mixed = 0;
            // All four bytes, alpha included, are mixed the same way; with premultiplied pixels
            // this is the correct linear blend.
            for (int shift = 0; shift < 32; shift += 8) {
                const quint32 channel = (((own >> shift) & 0xFF) * keep + ((left >> shift) & 0xFF) * weight + 128) >> 8;
                mixed |= channel << shift;
            }
            line[x] = mixed;
            left = own;
        }
    }
    return out;
}

} // namespace

PairColors PairColors::redFirst() { return {kRed, kBlue}; }

PairColors PairColors::leftLensFirst(std::optional<GlassesType> glasses)
{
    // Only blueRed swaps the colours; any other choice and nullopt give red first.
    if (glasses == GlassesType::blueRed)
        return {kBlue, kRed};
    return {kRed, kBlue};
}

PicturePairs::PicturePairs(std::shared_ptr<TintedPictures> tinted)
    : tinted_(tinted ? std::move(tinted) : std::make_shared<TintedPictures>())
{
}

void PicturePairs::draw(QPainter& canvas, const QImage& picture, const QRectF& box, double disparity,
                        const PairColors& colors, std::optional<QRectF> clip)
{
    if (picture.isNull() || box.isEmpty())
        return;
    // Ratio 1 when the painter has no device.
    const qreal ratio = canvas.device() ? canvas.device()->devicePixelRatioF() : 1.0;
    if (clip)
        clip = clip->translated(-box.topLeft());
    const Pair& made = pair(picture, box.size(), disparity, colors, clip, ratio);
    if (!made.image.isNull())
        canvas.drawImage(box.topLeft() + made.offset, made.image);
}

const PicturePairs::Pair& PicturePairs::pair(const QImage& picture, QSizeF boxSize, double disparity,
                                             const PairColors& colors, std::optional<QRectF> clip,
                                             qreal devicePixelRatio)
{
    const Key key{picture.cacheKey(), boxSize.width(), boxSize.height(), disparity,
                  colors.first.rgba(),  colors.second.rgba(), clip,         devicePixelRatio};
    auto found = pairs_.constFind(key);
    if (found != pairs_.constEnd())
        return *found;
    // The whole cache is dropped rather than single entries, together with the tinted copies, and
    // the requested pair is then made anew.
    if (pairs_.size() >= kKeptPairs) {
        pairs_.clear();
        tinted_->clear();
    }
    // The returned reference points into the hash and stays valid only until the next insert or
    // clear.
    return *pairs_.insert(key, make(picture, key));
}

PicturePairs::Pair PicturePairs::make(const QImage& picture, const Key& key)
{
    const qreal ratio = key.ratio;
    const QSize copySize(std::max(1, int(std::lround(key.width * ratio))),
                         std::max(1, int(std::lround(key.height * ratio))));
    // Disparity 5 at ratio 2 gives half 5 device pixels and pad 6, so the image is the copy's
    // width plus 13.
    const double half = key.disparity * ratio / 2;
    // Room on either side for the shifted copies and their interpolated edge.
    const int pad = int(std::ceil(std::abs(half))) + 1;

    Pair made;
    made.image = QImage(copySize.width() + 2 * pad + 1, copySize.height(), QImage::Format_ARGB32_Premultiplied);
    made.image.fill(Qt::transparent);
    // The image starts pad device pixels left of the box, so an unshifted copy would sit on the
    // box's left edge.
    made.offset = QPointF(-pad / ratio, 0);

    QPainter layer(&made.image);
    if (key.clip) {
        const QRectF& clip = *key.clip;
        // The clip is scaled to device pixels and moved right by pad, like the copies.
        layer.setClipRect(QRectF(clip.x() * ratio + pad, clip.y() * ratio, clip.width() * ratio,
                                 clip.height() * ratio));
    }
    const auto place = [&](const QColor& color, double shift) {
        const QImage& copy = tinted_->tinted(picture, color, copySize);
        const double left = pad + shift;
        const double whole = std::floor(left);
        // A whole-pixel position draws the tinted copy as it is. Otherwise it is drawn at the
        // floor with the remainder interpolated: pad 3 and shift −1.5 give left 1.5, drawn at 1
        // with fraction 0.5.
        if (left == whole)
            layer.drawImage(QPoint(int(whole), 0), copy);
        else
            layer.drawImage(QPoint(int(whole), 0), shiftedRight(copy, left - whole));
    };
    place(QColor::fromRgba(key.first), -half);
    // Only the second copy multiplies, so where the copies overlap, red times blue gives black;
    // the first copy lands normally on transparent.
    layer.setCompositionMode(QPainter::CompositionMode_Multiply);
    place(QColor::fromRgba(key.second), half);
    layer.end();
    // Setting the ratio makes the device-pixel image draw at its logical size.
    made.image.setDevicePixelRatio(ratio);
    return made;
}

} // namespace stereoscopic_view
