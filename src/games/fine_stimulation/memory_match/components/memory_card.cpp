/*
 * Draws one memory card as a rounded rectangle. Face up, its picture is scaled to 80% of the card
 * and inset by 10%, and a translucent tint goes over the top while it is highlighted. Pictures
 * come from a process-wide cache keyed by path, so cards that share a path decode it once. A
 * failed decode is logged and leaves the card without a picture. flip, markAsMatched and the
 * highlight calls only set flags, and render reads them every frame.
 */
#include "games/fine_stimulation/memory_match/components/memory_card.h"

#include "common/log.h"
#include "common/utils/asset_bundle.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace memory_match {
namespace {

// Sixteen cards show eight pictures: each is decoded once for the run.
const QImage* cachedPicture(const QString& path, QString& error)
{
    // A function-local static, so the cache lives until exit; a failed path is not stored and is
    // tried again by the next card.
    static QHash<QString, QImage> pictures;
    auto found = pictures.constFind(path);
    if (found != pictures.constEnd())
        return &found.value();
    AssetBundle::DecodedImage decoded = AssetBundle::image(path);
    if (decoded.image.isNull()) {
        // An empty error falls back to the path itself, so the warning still names the file.
        error = decoded.error.isEmpty() ? path : decoded.error;
        return nullptr;
    }
    return &pictures.insert(path, decoded.image).value();
}

} // namespace

MemoryCard::MemoryCard(const QString& imagePath, const pyrix::Vec2& position, const pyrix::Vec2& size)
    : PositionComponent({.position = position, .size = size}),
      imagePath(imagePath),
      backPaint(QColor::fromRgba(kBack)),
      frontPaint(QColor(Qt::white))
{
    // A placeholder card skips loading and keeps a null image.
    if (!imagePath.isEmpty())
        loadImage();
    // Scaled now rather than in the frame that first turns the sixteen cards up.
    fitPicture();
}

void MemoryCard::fitPicture()
{
    if (image.isNull())
        return;
    // Rounded to whole pixels: a 95 × 120 card wants a 76 × 96 picture.
    const QSize wanted(int(std::lround(0.8 * size().x())), int(std::lround(0.8 * size().y())));
    // Rescaled only when the wanted size changes, and a card too small for any picture skips it.
    if (drawn_.size() != wanted && !wanted.isEmpty())
        drawn_ = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void MemoryCard::loadImage()
{
    QString error;
    if (const QImage* picture = cachedPicture(imagePath, error))
        image = *picture;
    else
        printWarning(QStringLiteral("图片加载失败: ") + error);
}

bool MemoryCard::containsPoint(const pyrix::Vec2& point) const
{
    const double left = position().x();
    const double top = position().y();
    return point.x() >= left && point.x() <= left + size().x() && point.y() >= top && point.y() <= top + size().y();
}

void MemoryCard::markAsMatched()
{
    isMatched = true;
    // isFlipped is cleared too, so a matched card no longer counts as face up.
    isFlipped = false;
}

void MemoryCard::highlight(const QColor& color)
{
    isHighlighted = true;
    highlightColor = color;
    highlightOpacity = kTintOpacity;
}

void MemoryCard::clearHighlight()
{
    isHighlighted = false;
    highlightColor.reset();
    highlightOpacity = 0;
}

void MemoryCard::render(QPainter& canvas)
{
    // Nothing is drawn once the card is matched, neither the face nor the tint.
    if (isMatched)
        return;
    const double w = size().x();
    const double h = size().y();
    const QRectF card(0, 0, w, h);
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(isFlipped ? frontPaint.color() : backPaint.color());
    canvas.drawRoundedRect(card, kCornerRadius, kCornerRadius);
    if (isFlipped && !image.isNull()) {
        const QRectF face(0.1 * w, 0.1 * h, 0.8 * w, 0.8 * h);
        // Called again here in case the card's size has changed since construction; it does
        // nothing when the size is the same.
        fitPicture();
        canvas.drawImage(face, drawn_);
    }
    // Both are checked, because clearHighlight resets the flag and the colour together.
    if (isHighlighted && highlightColor) {
        QColor tint = *highlightColor;
        // The tint keeps its hue but takes highlightOpacity, which is 0.5 while highlighted.
        tint.setAlphaF(float(highlightOpacity));
        canvas.setBrush(tint);
        canvas.drawRoundedRect(card, kCornerRadius, kCornerRadius);
    }
    canvas.restore();
}

} // namespace memory_match
