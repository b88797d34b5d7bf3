#pragma once

#include <QImage>
#include <QPen>
#include <QRectF>

class QPainter;

// A picture drawn stretched into a box in every frame: the smoothly scaled
// copy is made once per device size (and shared by every copy of the same
// picture) and then only blitted.
class ScaledCopy {
public:
    void setSource(const QImage& source);
    const QImage& source() const { return source_; }
    bool isNull() const { return source_.isNull(); }
    // Draws nothing while there is no source.
    void draw(QPainter& canvas, const QRectF& box);
    // The same with a frame stroked around the box, centred on its edge as
    // QPainter strokes a rectangle. The frame is drawn into the copy: a stroke
    // in every frame goes through the raster engine's thread pool.
    void draw(QPainter& canvas, const QRectF& box, const QPen& frame);

private:
    const QImage& scaledFor(const QSize& device, double ratio);

    QImage source_;
    QImage scaled_;
    QImage framed_;
    QPen framedWith_;
    QSize framedFor_;
};
