#pragma once

#include <QImage>
#include <QRectF>

class QPainter;

// A picture drawn stretched into a box in every frame: the smoothly scaled
// copy is made once per device size and then only blitted.
class ScaledCopy {
public:
    void setSource(const QImage& source);
    const QImage& source() const { return source_; }
    bool isNull() const { return source_.isNull(); }
    // Draws nothing while there is no source.
    void draw(QPainter& canvas, const QRectF& box);

private:
    QImage source_;
    QImage scaled_;
    bool opaque_ = false;
};
