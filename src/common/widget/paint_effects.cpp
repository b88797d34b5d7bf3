#include "common/widget/paint_effects.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

void ScaleEffect::setScale(double scale)
{
    if (scale == scale_)
        return;
    scale_ = scale;
    update();
}

void ScaleEffect::draw(QPainter* painter)
{
    if (qFuzzyCompare(scale_, 1.0)) {
        drawSource(painter);
        return;
    }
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
    const QRectF bounds = sourceBoundingRect(Qt::LogicalCoordinates);
    QImage clipped = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        // Keep only what lies inside the rounded shape, with antialiased corners.
        QImage mask(clipped.size(), QImage::Format_ARGB32_Premultiplied);
        mask.setDevicePixelRatio(clipped.devicePixelRatio());
        mask.fill(Qt::transparent);
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(bounds.translated(-offset), radius_, radius_);
        maskPainter.fillPath(shape, Qt::black);
        maskPainter.end();
        QPainter clipPainter(&clipped);
        clipPainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        clipPainter.drawImage(0, 0, mask);
    }
    painter->drawImage(offset, clipped);
}
