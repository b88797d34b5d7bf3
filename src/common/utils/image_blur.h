#pragma once

#include <QImage>

// A separable Gaussian blur of a premultiplied image, the same sigma in both
// directions. Pixels beyond the edges repeat the edge, so a blurred crop of a
// larger picture keeps its brightness up to its border.
QImage gaussianBlurred(const QImage& image, double sigma);
