#pragma once

#include <QPointF>

class QPainter;

// Where to draw a picture whose top-left corner belongs at `at`: moved to the
// nearest whole device pixel while the canvas only translates. There the
// raster engine copies or blends the picture as it is; at a fractional place,
// with the canvas's smooth hints, it resamples it through its thread pool on
// every frame. Under any other transform `at` is returned as it is.
QPointF onDevicePixels(const QPainter& canvas, const QPointF& at);
