// The silhouettes that the fusion games hide in random dots. The dots only show
// the outline, so each shape must be recognisable by its outline alone: an apple
// with the notch of its stem and a leaf, a banana as a tapered crescent. They
// fill most of a square canvas; the background is exactly transparent, and the
// shapes are opaque, without soft edges, because a mask takes any alpha above
// zero as the shape.

#include "asset_registry.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kCanvas = 256;

QImage blankCanvas()
{
    QImage image(kCanvas, kCanvas, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

void fillHard(QImage& image, const QPainterPath& path)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0x30, 0x30));
    painter.drawPath(path);
}

QImage apple()
{
    // Two overlapping lobes make the heart-like top with the stem notch between
    // them; the bottom narrows a little, with a small dimple in its middle.
    QPainterPath body;
    body.moveTo(128, 62);
    body.cubicTo(150, 40, 236, 36, 240, 112);
    body.cubicTo(244, 180, 206, 246, 166, 244);
    body.cubicTo(150, 243, 140, 234, 128, 236);
    body.cubicTo(116, 234, 106, 243, 90, 244);
    body.cubicTo(50, 246, 12, 180, 16, 112);
    body.cubicTo(20, 36, 106, 40, 128, 62);
    body.closeSubpath();

    QPainterPath stem;
    stem.addRoundedRect(QRectF(121, 14, 14, 54), 6, 6);

    QPainterPath leaf;
    leaf.moveTo(136, 40);
    leaf.cubicTo(150, 8, 190, 4, 204, 14);
    leaf.cubicTo(190, 40, 160, 50, 136, 40);
    leaf.closeSubpath();

    QImage image = blankCanvas();
    fillHard(image, body.united(stem).united(leaf));
    return image;
}

QImage banana()
{
    // A crescent: a wide outer arc and a flatter inner arc, thick in the middle
    // and tapering to a stalk at the top right and a blunt tip at the bottom left.
    QPainterPath crescent;
    crescent.moveTo(214, 20);  // stalk end
    crescent.lineTo(236, 30);
    crescent.cubicTo(250, 150, 170, 240, 40, 236); // outer arc down to the tip
    crescent.lineTo(18, 214);
    crescent.cubicTo(100, 170, 166, 110, 196, 42); // inner arc back up
    crescent.closeSubpath();

    QImage image = blankCanvas();
    fillHard(image, crescent);
    return image;
}

void generateFusionAssets(AssetSink& sink)
{
    sink.writeImage(QStringLiteral("assets/res/img_apple_fill.png"), apple(), 0);
    sink.writeImage(QStringLiteral("assets/res/img_banana_fill.png"), banana(), 0);
}

} // namespace

ZEVU_ASSET_FAMILY("fusion", generateFusionAssets);
