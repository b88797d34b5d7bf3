// The fruit pictures that the memory-pairs game and the visual-skills games
// share. Ten fruits a child names at a glance, each of its own colour and
// outline, from the colour emoji font. At 35 px on a white card face, on black,
// on red and on yellow they must still stand out, so each gets a dark rim of its
// own hue around it; outside the rim the square is exactly transparent.

#include "asset_registry.h"
#include "emoji_glyph.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <vector>

namespace {

constexpr int kSide = 256;
// The fruit and its rim fill about 85 % of the square.
constexpr int kFilled = 218;
constexpr int kRim = 6;

// The mean hue of the clearly covered, coloured pixels, as the rim's colour.
QColor rimColour(const QImage& figure)
{
    double x = 0, y = 0;
    for (int row = 0; row < figure.height(); ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(figure.constScanLine(row));
        for (int column = 0; column < figure.width(); ++column) {
            if (qAlpha(line[column]) < 200)
                continue;
            const QColor colour = QColor::fromRgb(line[column]);
            const double angle = colour.hslHueF() * 2 * M_PI;
            x += colour.hslSaturationF() * std::cos(angle);
            y += colour.hslSaturationF() * std::sin(angle);
        }
    }
    double hue = std::atan2(y, x) / (2 * M_PI);
    if (hue < 0)
        hue += 1;
    return QColor::fromHslF(static_cast<float>(hue), 0.7f, 0.2f);
}

// The figure's alpha grown by `radius` (a round brush), as the rim's coverage.
std::vector<uchar> grownAlpha(const QImage& figure, int radius)
{
    const int w = figure.width(), h = figure.height();
    std::vector<uchar> grown(static_cast<size_t>(w) * h, 0);
    std::vector<QPoint> disc;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (dx * dx + dy * dy <= radius * radius)
                disc.emplace_back(dx, dy);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uchar best = 0;
            for (const QPoint& d : disc) {
                const int sx = x + d.x(), sy = y + d.y();
                if (sx < 0 || sy < 0 || sx >= w || sy >= h)
                    continue;
                best = std::max<uchar>(best, qAlpha(figure.pixel(sx, sy)));
                if (best == 255)
                    break;
            }
            grown[static_cast<size_t>(y) * w + x] = best;
        }
    }
    return grown;
}

QImage fruit(const char* name, const char32_t* glyph)
{
    const QImage canvas = emojiGlyph(QLatin1String(name), QString::fromUcs4(glyph), 2 * kSide, 3 * kSide);
    if (canvas.isNull())
        return {};
    const QImage scaled = canvas.copy(coveredBox(canvas))
                              .scaled(kFilled - 2 * kRim, kFilled - 2 * kRim, Qt::KeepAspectRatio,
                                      Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32);
    // Room for the rim on every side, or it would be cut off where the fruit
    // touches the edge of its box.
    QImage figure(scaled.width() + 2 * kRim, scaled.height() + 2 * kRim, QImage::Format_ARGB32);
    figure.fill(Qt::transparent);
    {
        QPainter pad(&figure);
        pad.setCompositionMode(QPainter::CompositionMode_Source);
        pad.drawImage(kRim, kRim, scaled);
    }
    QImage square(kSide, kSide, QImage::Format_ARGB32);
    square.fill(Qt::transparent);
    const QPoint at((kSide - figure.width()) / 2, (kSide - figure.height()) / 2);
    const std::vector<uchar> rim = grownAlpha(figure, kRim);
    const QRgb dark = rimColour(figure).rgb();
    for (int y = 0; y < figure.height(); ++y)
        for (int x = 0; x < figure.width(); ++x)
            if (const uchar alpha = rim[static_cast<size_t>(y) * figure.width() + x])
                square.setPixel(at.x() + x, at.y() + y, qRgba(qRed(dark), qGreen(dark), qBlue(dark), alpha));
    QPainter painter(&square);
    painter.drawImage(at, figure);
    painter.end();
    return square;
}

void generateFruitAssets(AssetSink& sink)
{
    struct Fruit {
        const char* name;
        const char32_t* glyph;
    };
    // Numbered as the games name them; there is no fruit2.
    const Fruit fruits[] = {
        {"fruit1", U"\U0001F34E"},  // red apple
        {"fruit3", U"\U0001F34A"},  // tangerine
        {"fruit4", U"\U0001F34B"},  // lemon
        {"fruit5", U"\U0001F34F"},  // green apple
        {"fruit6", U"\U0001F347"},  // grapes
        {"fruit7", U"\U0001FAD0"},  // blueberries
        {"fruit8", U"\U0001F351"},  // peach
        {"fruit9", U"\U0001F349"},  // watermelon
        {"fruit10", U"\U0001F350"}, // pear
        {"fruit11", U"\U0001F353"}, // strawberry
    };
    for (const Fruit& entry : fruits)
        sink.writeImage(QStringLiteral("assets/fruit/%1.png").arg(QLatin1String(entry.name)),
                        fruit(entry.name, entry.glyph), 0);
}

} // namespace

ZEVU_ASSET_FAMILY("fruit", generateFruitAssets);
