#include "games/kit/dot_rasterizer.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// x / 255, rounded, for x up to 255 × 255: the raster engine's own division.
inline uint div255(uint x) { return (x + (x >> 8) + 0x80) >> 8; }

// Source over of one coverage value onto another (c is neither 0 nor 255).
inline uchar addCoverage(uint c, uint d) { return uchar(c + (d * (255 - c) + 127) / 255); }

// The antialiased ends of a sprite row.
inline void addRun(uchar* dst, const uchar* src, int count)
{
    for (int i = 0; i < count; ++i) {
        const uint c = src[i];
        if (c == 0)
            continue;
        dst[i] = c == 255 ? uchar(255) : addCoverage(c, dst[i]);
    }
}

// An opaque colour at every coverage, as the raster engine fills a shape's antialiased edge.
std::array<QRgb, 256> colourAtCoverage(QRgb colour)
{
    std::array<QRgb, 256> table{};
    for (uint a = 0; a < 256; ++a)
        table[a] = qRgba(int(div255(uint(qRed(colour)) * a)), int(div255(uint(qGreen(colour)) * a)),
                         int(div255(uint(qBlue(colour)) * a)), int(a));
    return table;
}

// The raster engine's multiply of premultiplied s over d.
inline QRgb multiply(QRgb s, QRgb d)
{
    const uint sa = qAlpha(s), da = qAlpha(d);
    const auto op = [sa, da](uint dc, uint sc) { return int(div255(sc * dc + sc * (255 - da) + dc * (255 - sa))); };
    return qRgba(op(qRed(d), qRed(s)), op(qGreen(d), qGreen(s)), op(qBlue(d), qBlue(s)),
                 int(255 - div255((255 - sa) * (255 - da))));
}

// Whether every channel of a colour is 0 or 255, as the glasses' colours and black are.
bool isPure(QRgb colour)
{
    const auto pure = [](int c) { return c == 0 || c == 255; };
    return qAlpha(colour) == 255 && pure(qRed(colour)) && pure(qGreen(colour)) && pure(qBlue(colour));
}

// The multiply of two pure colours at coverages a (below) and b (over it), in
// closed form per channel; where either is 0 it leaves the other as it is.
struct PurePair {
    explicit PurePair(QRgb below, QRgb over)
        : red(kind(qRed(below), qRed(over))), green(kind(qGreen(below), qGreen(over))),
          blue(kind(qBlue(below), qBlue(over)))
    {
    }
    // 0: neither has the channel; 1: only the one below; 2: only the one over; 3: both.
    static int kind(int below, int over) { return (below ? 1 : 0) | (over ? 2 : 0); }
    static uint channel(int kind, uint a, uint b)
    {
        switch (kind) {
        case 1: return div255(a * (255 - b));
        case 2: return div255(b * (255 - a));
        case 3: return div255(255 * b + a * (255 - b));
        default: return 0;
        }
    }
    QRgb operator()(uint a, uint b) const
    {
        return qRgba(int(channel(red, a, b)), int(channel(green, a, b)), int(channel(blue, a, b)),
                     int(255 - div255((255 - a) * (255 - b))));
    }
    int red, green, blue;
};

#ifdef __SSE2__
// div255 on eight 16-bit lanes, each at most 255 × 255.
inline __m128i div255x8(__m128i x)
{
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), _mm_set1_epi16(0x80)), 8);
}

// Sixteen pixels of red over blue or blue over red: the first picture's
// channel takes a × (255 − b), the second's b × (255 − a), green none.
inline void pureSixteen(QRgb* to, const uchar* a, const uchar* b, bool firstIsRed)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i a8 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    const __m128i b8 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
    __m128i first[2], second[2], alpha[2];
    for (int half = 0; half < 2; ++half) {
        const __m128i ca = half ? _mm_unpackhi_epi8(a8, zero) : _mm_unpacklo_epi8(a8, zero);
        const __m128i cb = half ? _mm_unpackhi_epi8(b8, zero) : _mm_unpacklo_epi8(b8, zero);
        const __m128i na = _mm_sub_epi16(full, ca);
        const __m128i nb = _mm_sub_epi16(full, cb);
        first[half] = div255x8(_mm_mullo_epi16(ca, nb));
        second[half] = div255x8(_mm_mullo_epi16(cb, na));
        alpha[half] = _mm_sub_epi16(full, div255x8(_mm_mullo_epi16(na, nb)));
    }
    const __m128i x = _mm_packus_epi16(first[0], first[1]);
    const __m128i y = _mm_packus_epi16(second[0], second[1]);
    const __m128i alphas = _mm_packus_epi16(alpha[0], alpha[1]);
    // A pixel's bytes in memory: blue, green, red, alpha.
    const __m128i blue = firstIsRed ? y : x;
    const __m128i red = firstIsRed ? x : y;
    const __m128i blueGreenLow = _mm_unpacklo_epi8(blue, zero), blueGreenHigh = _mm_unpackhi_epi8(blue, zero);
    const __m128i redAlphaLow = _mm_unpacklo_epi8(red, alphas), redAlphaHigh = _mm_unpackhi_epi8(red, alphas);
    auto* out = reinterpret_cast<__m128i*>(to);
    _mm_storeu_si128(out, _mm_unpacklo_epi16(blueGreenLow, redAlphaLow));
    _mm_storeu_si128(out + 1, _mm_unpackhi_epi16(blueGreenLow, redAlphaLow));
    _mm_storeu_si128(out + 2, _mm_unpacklo_epi16(blueGreenHigh, redAlphaHigh));
    _mm_storeu_si128(out + 3, _mm_unpackhi_epi16(blueGreenHigh, redAlphaHigh));
}
#endif

// One row of the pair in closed form, without a branch per pixel; the
// glasses' red over blue and blue over red sixteen pixels at a time.
void pureRow(QRgb* to, const uchar* a, const uchar* b, int count, const PurePair& pair)
{
    int i = 0;
#ifdef __SSE2__
    const bool redBlue = pair.red == 1 && pair.green == 0 && pair.blue == 2;
    const bool blueRed = pair.red == 2 && pair.green == 0 && pair.blue == 1;
    if (redBlue || blueRed) {
        for (; i + 16 <= count; i += 16)
            pureSixteen(to + i, a + i, b + i, redBlue);
    }
#endif
    for (; i < count; ++i)
        to[i] = pair(a[i], b[i]);
}

QImage asCoverage(const QImage& image)
{
    return image.format() == QImage::Format_Alpha8 ? image : image.convertToFormat(QImage::Format_Alpha8);
}

} // namespace

DotRasterizer::DotRasterizer(double radius)
    : radius_(std::max(0.0, radius)), spriteSize_(static_cast<int>(std::ceil(2 * radius_)) + 2)
{
    QImage image(spriteSize_, spriteSize_, QImage::Format_ARGB32_Premultiplied);
    for (int py = 0; py < kPhases; ++py) {
        for (int px = 0; px < kPhases; ++px) {
            image.fill(Qt::transparent);
            {
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(Qt::NoPen);
                painter.setBrush(Qt::black);
                // The sprite's pixel (0, 0) sits at floor(centre) - 1 - floor(radius).
                const double offset = 1 + std::floor(radius_);
                painter.drawEllipse(QPointF(offset + double(px) / kPhases, offset + double(py) / kPhases), radius_,
                                    radius_);
            }
            Sprite& sprite = sprites_[static_cast<size_t>(py * kPhases + px)];
            sprite.coverage.resize(static_cast<size_t>(spriteSize_) * static_cast<size_t>(spriteSize_));
            sprite.rows.resize(static_cast<size_t>(spriteSize_));
            for (int y = 0; y < spriteSize_; ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                uchar* coverage = sprite.coverage.data() + static_cast<size_t>(y) * spriteSize_;
                RowSpan& row = sprite.rows[static_cast<size_t>(y)];
                row = RowSpan{.begin = spriteSize_, .end = 0, .fullBegin = spriteSize_, .fullEnd = 0};
                for (int x = 0; x < spriteSize_; ++x) {
                    coverage[x] = uchar(qAlpha(line[x]));
                    if (coverage[x] != 0) {
                        row.begin = std::min(row.begin, x);
                        row.end = x + 1;
                    }
                    if (coverage[x] == 255) {
                        row.fullBegin = std::min(row.fullBegin, x);
                        row.fullEnd = x + 1;
                    }
                }
                if (row.begin >= row.end) {
                    row = RowSpan{};
                    continue;
                }
                // A disc's full pixels are one run; anything else is added pixel by pixel.
                const bool oneRun = row.fullBegin < row.fullEnd &&
                                    std::all_of(coverage + row.fullBegin, coverage + row.fullEnd,
                                                [](uchar c) { return c == 255; });
                if (!oneRun)
                    row.fullBegin = row.fullEnd = row.begin;
            }
        }
    }
}

const DotRasterizer::Sprite& DotRasterizer::sprite(double fx, double fy) const
{
    const int px = std::clamp(static_cast<int>(fx * kPhases + 0.5), 0, kPhases) % kPhases;
    const int py = std::clamp(static_cast<int>(fy * kPhases + 0.5), 0, kPhases) % kPhases;
    return sprites_[static_cast<size_t>(py * kPhases + px)];
}

void DotRasterizer::stamp(QImage& coverage, const std::vector<QPointF>& centres) const
{
    if (radius_ <= 0 || coverage.isNull())
        return;
    if (coverage.format() != QImage::Format_Alpha8)
        coverage = coverage.convertToFormat(QImage::Format_Alpha8);
    const int width = coverage.width();
    const int height = coverage.height();
    const int reach = 1 + static_cast<int>(std::floor(radius_));
    uchar* const bits = coverage.bits();
    const qsizetype stride = coverage.bytesPerLine();
    for (const QPointF& centre : centres) {
        if (!std::isfinite(centre.x()) || !std::isfinite(centre.y()))
            continue;
        const double cx = std::floor(centre.x());
        const double cy = std::floor(centre.y());
        if (cx < -spriteSize_ || cy < -spriteSize_ || cx > width + spriteSize_ || cy > height + spriteSize_)
            continue;
        double fx = centre.x() - cx;
        double fy = centre.y() - cy;
        int left = static_cast<int>(cx) - reach;
        int top = static_cast<int>(cy) - reach;
        // A phase that rounds up to the next pixel is the next pixel's phase 0.
        if (fx * kPhases + 0.5 >= kPhases) { ++left; fx = 0; }
        if (fy * kPhases + 0.5 >= kPhases) { ++top; fy = 0; }
        const Sprite& dot = sprite(fx, fy);
        const int x0 = std::max(0, left), x1 = std::min(width, left + spriteSize_);
        const int y0 = std::max(0, top), y1 = std::min(height, top + spriteSize_);
        for (int y = y0; y < y1; ++y) {
            const RowSpan& row = dot.rows[static_cast<size_t>(y - top)];
            // The row's pieces in the picture's columns, cut to the picture.
            const int begin = std::max(x0, left + row.begin), end = std::min(x1, left + row.end);
            if (begin >= end)
                continue;
            const int fullBegin = std::clamp(left + row.fullBegin, begin, end);
            const int fullEnd = std::clamp(left + row.fullEnd, fullBegin, end);
            uchar* dst = bits + stride * y;
            const uchar* src = dot.coverage.data() + static_cast<size_t>(y - top) * spriteSize_;
            addRun(dst + begin, src + (begin - left), fullBegin - begin);
            // A few pixels: a loop beats a call.
            for (int x = fullBegin; x < fullEnd; ++x)
                dst[x] = 255;
            addRun(dst + fullEnd, src + (fullEnd - left), end - fullEnd);
        }
    }
}

void DotRasterizer::paint(QImage& target, const QImage& coverage, QRgb colour)
{
    const QImage source = asCoverage(coverage);
    if (target.size() != source.size() || target.format() != QImage::Format_ARGB32_Premultiplied)
        target = QImage(source.size(), QImage::Format_ARGB32_Premultiplied);
    const std::array<QRgb, 256> table = colourAtCoverage(colour);
    for (int y = 0; y < source.height(); ++y) {
        const uchar* from = source.constScanLine(y);
        auto* to = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
            to[x] = table[from[x]];
    }
}

void DotRasterizer::paintMultiplied(QImage& target, const QImage& first, QRgb firstColour, int firstX,
                                    const QImage& second, QRgb secondColour, int secondX)
{
    if (target.isNull())
        return;
    if (target.format() != QImage::Format_ARGB32_Premultiplied)
        target = target.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage a = asCoverage(first);
    const QImage b = asCoverage(second);
    const std::array<QRgb, 256> firstTable = colourAtCoverage(firstColour);
    const std::array<QRgb, 256> secondTable = colourAtCoverage(secondColour);
    const bool pure = isPure(firstColour) && isPure(secondColour);
    const PurePair pair(firstColour, secondColour);
    const int width = target.width();
    // Columns of the target that each picture covers; between two of these
    // edges a row lies in the first, the second, both or neither throughout.
    const int a0 = std::clamp(firstX, 0, width), a1 = std::clamp(firstX + a.width(), 0, width);
    const int b0 = std::clamp(secondX, 0, width), b1 = std::clamp(secondX + b.width(), 0, width);
    std::array<int, 6> edges{0, a0, a1, b0, b1, width};
    std::sort(edges.begin(), edges.end());
    for (int y = 0; y < target.height(); ++y) {
        auto* to = reinterpret_cast<QRgb*>(target.scanLine(y));
        const uchar* fromA = y < a.height() ? a.constScanLine(y) : nullptr;
        const uchar* fromB = y < b.height() ? b.constScanLine(y) : nullptr;
        for (size_t edge = 0; edge + 1 < edges.size(); ++edge) {
            const int x0 = edges[edge], x1 = edges[edge + 1];
            if (x0 >= x1)
                continue;
            const bool inA = fromA && x0 >= a0 && x0 < a1;
            const bool inB = fromB && x0 >= b0 && x0 < b1;
            if (inA && inB && pure) {
                pureRow(to + x0, fromA + (x0 - firstX), fromB + (x0 - secondX), x1 - x0, pair);
            } else if (inA && inB) {
                for (int x = x0; x < x1; ++x) {
                    const uint ca = fromA[x - firstX], cb = fromB[x - secondX];
                    // Multiplying by nothing leaves the other as it is, to the bit.
                    to[x] = cb == 0 ? firstTable[ca] : ca == 0 ? secondTable[cb] : multiply(secondTable[cb], firstTable[ca]);
                }
            } else if (inA) {
                for (int x = x0; x < x1; ++x)
                    to[x] = firstTable[fromA[x - firstX]];
            } else if (inB) {
                for (int x = x0; x < x1; ++x)
                    to[x] = secondTable[fromB[x - secondX]];
            } else {
                std::fill(to + x0, to + x1, QRgb(0));
            }
        }
    }
}
