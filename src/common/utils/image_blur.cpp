#include "common/utils/image_blur.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Weights in 1/65536 that sum exactly to 65536, so that a flat area keeps its
// value and no channel can exceed 255.
std::vector<quint32> gaussianKernel(double sigma)
{
    const int radius = std::max(1, int(std::ceil(sigma * 3)));
    std::vector<double> exact(size_t(2 * radius + 1));
    double sum = 0;
    for (int i = -radius; i <= radius; ++i) {
        exact[size_t(i + radius)] = std::exp(-(i * i) / (2 * sigma * sigma));
        sum += exact[size_t(i + radius)];
    }
    std::vector<quint32> kernel(exact.size());
    quint32 total = 0;
    for (size_t i = 0; i < exact.size(); ++i) {
        kernel[i] = quint32(std::lround(exact[i] / sum * 65536));
        total += kernel[i];
    }
    kernel[size_t(radius)] += 65536 - total;
    return kernel;
}

// One pass along a line of `count` pixels spaced `step` apart. The line is first
// copied with its edge pixels repeated `radius` times on each side, so the sum
// runs without bounds checks; fixed-point sums keep it cheap enough to run on
// every change of the home page's backdrop.
void blurLine(const QRgb* in, QRgb* out, int count, int step, const std::vector<quint32>& kernel,
              std::vector<QRgb>& padded)
{
    const int radius = int(kernel.size() / 2);
    padded.resize(size_t(count + 2 * radius));
    for (int i = 0; i < radius; ++i) {
        padded[size_t(i)] = in[0];
        padded[size_t(count + radius + i)] = in[(count - 1) * step];
    }
    for (int i = 0; i < count; ++i)
        padded[size_t(radius + i)] = in[i * step];
    const int taps = int(kernel.size());
    for (int i = 0; i < count; ++i) {
        const QRgb* window = padded.data() + i;
        quint32 a = 1u << 15, r = 1u << 15, g = 1u << 15, b = 1u << 15; // rounds to nearest
        for (int k = 0; k < taps; ++k) {
            const QRgb p = window[k];
            const quint32 w = kernel[size_t(k)];
            a += w * (p >> 24);
            r += w * ((p >> 16) & 0xFF);
            g += w * ((p >> 8) & 0xFF);
            b += w * (p & 0xFF);
        }
        out[i * step] = ((a >> 16) << 24) | ((r >> 16) << 16) | ((g >> 16) << 8) | (b >> 16);
    }
}

} // namespace

QImage gaussianBlurred(const QImage& image, double sigma)
{
    QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (sigma <= 0 || source.isNull())
        return source;
    const std::vector<quint32> kernel = gaussianKernel(sigma);
    std::vector<QRgb> padded;
    const int w = source.width(), h = source.height();
    QImage pass(source.size(), QImage::Format_ARGB32_Premultiplied);
    QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(source.devicePixelRatio());
    for (int y = 0; y < h; ++y)
        blurLine(reinterpret_cast<const QRgb*>(source.constScanLine(y)),
                 reinterpret_cast<QRgb*>(pass.scanLine(y)), w, 1, kernel, padded);
    const int stride = int(pass.bytesPerLine() / 4);
    for (int x = 0; x < w; ++x)
        blurLine(reinterpret_cast<const QRgb*>(pass.constBits()) + x,
                 reinterpret_cast<QRgb*>(result.bits()) + x, h, stride, kernel, padded);
    return result;
}
