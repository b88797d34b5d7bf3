// The pictures of the jigsaw puzzle: opaque 768 × 768 scenes on which every
// tile of a 4 × 4 cut shows where it belongs. Each scene is a diagonal
// gradient of its own two colours, a few large soft shapes across it, and one
// colour-emoji object in each sixteenth at its own size, turn and offset, so no
// two tiles look alike and no tile looks right anywhere but in its place.

#include "asset_registry.h"
#include "emoji_glyph.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <array>

namespace {

constexpr int kSide = 768;
constexpr int kCells = 4;

// Objects a child names at once; each scene takes sixteen different ones.
const std::array<const char*, 40> kObjects = {
    "🍎", "🍌", "🍇", "🍓", "🍉", "🍒", "🍍", "🥕", "🌽", "🍄", "🐶", "🐱", "🐭", "🐰",
    "🦊", "🐻", "🐼", "🐨", "🐯", "🦁", "🐮", "🐷", "🐸", "🐵", "🐔", "🐧", "🐦", "🐤",
    "🦆", "🦉", "🐝", "🦋", "🐞", "🐢", "🐙", "🐟", "🌻", "🌳", "🚗", "⚽"};

QImage scene(int number)
{
    QRandomGenerator random(quint32(0x9E3779B9u * quint32(number) + 17u));
    QImage image(kSide, kSide, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const int hue = (number * 67) % 360;
    QLinearGradient sky(0, 0, kSide, kSide * 0.8);
    sky.setColorAt(0, QColor::fromHsv(hue, 90, 250));
    sky.setColorAt(1, QColor::fromHsv((hue + 140) % 360, 170, 170));
    painter.fillRect(image.rect(), sky);

    // Large shapes that run over several tiles, each placed off any axis.
    for (int i = 0; i < 5; ++i) {
        QColor colour = QColor::fromHsv((hue + 40 + i * 55) % 360, 120 + random.bounded(100), 140 + random.bounded(110));
        colour.setAlpha(110);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        const double r = 90 + random.bounded(150);
        painter.drawEllipse(QPointF(random.bounded(kSide), random.bounded(kSide)), r, r * (0.5 + random.bounded(0.6)));
    }
    // A hill across the bottom left, so the bottom rows differ from the top.
    painter.setBrush(QColor::fromHsv((hue + 100) % 360, 140, 120, 160));
    painter.drawEllipse(QPointF(kSide * 0.25, kSide * 1.05), kSide * 0.7, kSide * 0.35);

    std::array<int, kObjects.size()> order{};
    for (int i = 0; i < int(order.size()); ++i)
        order[i] = i;
    for (int i = int(order.size()) - 1; i > 0; --i)
        std::swap(order[i], order[random.bounded(i + 1)]);

    const double cell = double(kSide) / kCells;
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            const int pick = order[row * kCells + column];
            const int extent = int(cell * (0.45 + random.bounded(0.3)));
            const QImage glyph = emojiGlyph(QStringLiteral("img_%1").arg(number), QString::fromUtf8(kObjects[pick]),
                                            extent, 2 * extent);
            if (glyph.isNull())
                return {};
            painter.save();
            painter.translate(column * cell + cell * (0.35 + random.bounded(0.3)),
                              row * cell + cell * (0.35 + random.bounded(0.3)));
            painter.rotate(random.bounded(70) - 35);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QPointF(-extent, -extent), glyph);
            painter.restore();
        }
    }
    return image;
}

void jigsawAssets(AssetSink& sink)
{
    for (int number = 1; number <= 12; ++number) {
        if (number == 2)
            continue;
        const QImage picture = scene(number);
        // An empty picture fails the build rather than ship a puzzle without its objects.
        sink.writeImage(QStringLiteral("assets/jigsaw_puzzle/img_%1.webp").arg(number), picture, 85);
    }
}

} // namespace

ZEVU_ASSET_FAMILY("jigsaw_puzzle", jigsawAssets);
