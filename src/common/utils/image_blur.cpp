#include "common/utils/image_blur.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

std::vector<float> gaussianKernel(double sigma)
{
    const int radius = std::max(1, int(std::ceil(sigma * 3)));
    std::vector<float> kernel(size_t(2 * radius + 1));
    double sum = 0;
    for (int i = -radius; i <= radius; ++i) {
        const double w = std::exp(-(i * i) / (2 * sigma * sigma));
        kernel[size_t(i + radius)] = float(w);
        sum += w;
    }
    for (float& w : kernel)
        w = float(w / sum);
    return kernel;
}

// One pass along a line of `count` pixels spaced `step` apart.
void blurLine(const QRgb* in, QRgb* out, int count, int step, const std::vector<float>& kernel)
{
    const int radius = int(kernel.size() / 2);
    for (int i = 0; i < count; ++i) {
        float a = 0, r = 0, g = 0, b = 0;
        for (int k = -radius; k <= radius; ++k) {
            const QRgb p = in[std::clamp(i + k, 0, count - 1) * step];
            const float w = kernel[size_t(k + radius)];
            a += w * float(qAlpha(p));
            r += w * float(qRed(p));
            g += w * float(qGreen(p));
            b += w * float(qBlue(p));
        }
        const auto channel = [](float v) { return std::clamp(int(std::lround(v)), 0, 255); };
        out[i * step] = qRgba(channel(r), channel(g), channel(b), channel(a));
    }
}

} // namespace

QImage gaussianBlurred(const QImage& image, double sigma)
{
    QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (sigma <= 0 || source.isNull())
        return source;
    const std::vector<float> kernel = gaussianKernel(sigma);
    const int w = source.width(), h = source.height();
    QImage pass(source.size(), QImage::Format_ARGB32_Premultiplied);
    QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(source.devicePixelRatio());
    for (int y = 0; y < h; ++y)
        blurLine(reinterpret_cast<const QRgb*>(source.constScanLine(y)),
                 reinterpret_cast<QRgb*>(pass.scanLine(y)), w, 1, kernel);
    const int stride = int(pass.bytesPerLine() / 4);
    for (int x = 0; x < w; ++x)
        blurLine(reinterpret_cast<const QRgb*>(pass.constBits()) + x,
                 reinterpret_cast<QRgb*>(result.bits()) + x, h, stride, kernel);
    return result;
}
