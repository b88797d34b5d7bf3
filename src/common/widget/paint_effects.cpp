#include "common/widget/paint_effects.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

ScaleEffect::ScaleEffect(QObject* parent) : QGraphicsEffect(parent) { setEnabled(false); }

void ScaleEffect::setScale(double scale)
{
    if (scale == scale_)
        return;
    scale_ = scale;
    setEnabled(!qFuzzyCompare(scale_, 1.0));
    update();
}

void ScaleEffect::draw(QPainter* painter)
{
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    const QPointF centre = sourceBoundingRect(Qt::LogicalCoordinates).center();
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->translate(centre);
    painter->scale(scale_, scale_);
    painter->translate(-centre);
    painter->drawPixmap(offset, pixmap);
    painter->restore();
}

RoundedClipEffect::RoundedClipEffect(double radius, QObject* parent)
    : QGraphicsEffect(parent), radius_(radius)
{
}

// Qt keeps the source pixmap while nothing inside changes, so the clipped copy
// is kept with it: a panel full of cards is cut once, not on every paint.
void RoundedClipEffect::draw(QPainter* painter)
{
    if (radius_ <= 0) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (pixmap.isNull())
        return;
    if (clipped_.isNull() || pixmap.cacheKey() != sourceKey_) {
        sourceKey_ = pixmap.cacheKey();
        const QRectF bounds = sourceBoundingRect(Qt::LogicalCoordinates).translated(-offset);
        clipped_ = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Clear what lies outside the rounded shape, with antialiased corners.
        QPainterPath outside;
        outside.addRect(bounds);
        QPainterPath shape;
        shape.addRoundedRect(bounds, radius_, radius_);
        QPainter clipPainter(&clipped_);
        clipPainter.setRenderHint(QPainter::Antialiasing);
        clipPainter.setCompositionMode(QPainter::CompositionMode_Clear);
        clipPainter.fillPath(outside.subtracted(shape), Qt::black);
    }
    painter->drawImage(offset, clipped_);
}
