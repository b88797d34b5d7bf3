// The pictures of the fusion games. The silhouettes hidden in random dots show
// only through their outline, so each must be recognisable by it alone: an apple
// with the notch of its stem and a leaf, a banana as a tapered crescent, hollow
// outlines with a band wide enough to hold dots. They fill most of a square
// canvas; the background is exactly transparent, and the shapes are opaque,
// without soft edges, because a mask takes any alpha above zero as the shape.
// The animals of the rotating pairs come from the colour emoji font, the cats
// of the line fusion game are line drawings.

#include "asset_registry.h"
#include "emoji_glyph.h"

#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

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

QPainterPath starPath(double outer, double inner)
{
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double radius = i % 2 == 0 ? outer : inner;
        points << QPointF(kCanvas / 2.0 + radius * std::cos(angle), kCanvas / 2.0 + 12 + radius * std::sin(angle));
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

QPainterPath cloudPath()
{
    // Four overlapping puffs on a flat, rounded base, merged into one outline.
    const auto puff = [](QPointF centre, double rx, double ry) {
        QPainterPath path;
        path.addEllipse(centre, rx, ry);
        return path;
    };
    QPainterPath base;
    base.addRoundedRect(QRectF(30, 150, 200, 50), 25, 25);
    return base.united(puff({74, 150}, 52, 48))
        .united(puff({122, 104}, 62, 60))
        .united(puff({182, 126}, 52, 50))
        .united(puff({204, 170}, 36, 34));
}

QPainterPath rhombusPath()
{
    QPainterPath path;
    path.moveTo(128, 20);
    path.lineTo(236, 128);
    path.lineTo(128, 236);
    path.lineTo(20, 128);
    path.closeSubpath();
    return path;
}

QPainterPath squarePath()
{
    QPainterPath path;
    path.addRect(QRectF(28, 28, 200, 200));
    return path;
}

// A hollow outline: only the band of the stroke, about 8 % of the side wide, so
// that a random-dot picture of it still holds enough dots to be seen.
QImage outline(const QPainterPath& path)
{
    QPainterPathStroker stroker;
    stroker.setWidth(0.08 * kCanvas);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    QImage image = blankCanvas();
    fillHard(image, stroker.createStroke(path).simplified());
    return image;
}

QImage solid(const QPainterPath& path)
{
    QImage image = blankCanvas();
    fillHard(image, path);
    return image;
}

QImage disc()
{
    QPainterPath path;
    path.addEllipse(QPointF(kCanvas / 2.0, kCanvas / 2.0), 116, 116);
    return solid(path);
}

// An animal from the colour emoji font on a square canvas with its background
// exactly transparent (the font's glyphs are drawn on nothing). A glyph fills
// only part of its em square, each its own part, so its covered part is scaled
// to span as much of the canvas as the drawn figures do (its longer side
// kEmojiSpan) and centred: a figure is shown at the size of its canvas.
QImage emoji(const QString& text)
{
    constexpr int kEmojiSpan = 224;
    const QImage glyph = emojiGlyph(text, text, 200, kCanvas);
    if (glyph.isNull())
        return glyph;
    const QRect box = coveredBox(glyph);
    const QImage fitted =
        glyph.copy(box).scaled(kEmojiSpan, kEmojiSpan, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage image = blankCanvas();
    {
        QPainter painter(&image);
        painter.drawImage((kCanvas - fitted.width()) / 2, (kCanvas - fitted.height()) / 2, fitted);
    }
    // Anti-aliased edges leave a faint rim; keep the picture's own pixels only
    // where they are clearly covered, so a mask of it has a clean edge.
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) < 48)
                line[x] = 0;
    }
    return image;
}

// A sitting cat drawn as lines about 5 px wide at 200 px. The two pictures of
// the line fusion game differ a little (the tail and the collar), so a fused
// picture shows both.
QImage cat(bool second)
{
    constexpr int side = 200;
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath head;
    head.moveTo(62, 40);
    head.lineTo(72, 74);
    head.cubicTo(52, 90, 54, 124, 100, 126);
    head.cubicTo(146, 124, 148, 90, 128, 74);
    head.lineTo(138, 40);
    head.lineTo(112, 62);
    head.cubicTo(104, 60, 96, 60, 88, 62);
    head.closeSubpath();
    painter.drawPath(head);
    painter.drawEllipse(QPointF(86, 92), 5, 6);
    painter.drawEllipse(QPointF(114, 92), 5, 6);
    painter.drawLine(QPointF(100, 104), QPointF(100, 110));
    for (const double dy : {-4.0, 4.0}) {
        painter.drawLine(QPointF(80, 108 + dy), QPointF(50, 104 + 2 * dy));
        painter.drawLine(QPointF(120, 108 + dy), QPointF(150, 104 + 2 * dy));
    }
    QPainterPath body;
    body.moveTo(78, 122);
    body.cubicTo(56, 150, 58, 184, 70, 188);
    body.lineTo(130, 188);
    body.cubicTo(142, 184, 144, 150, 122, 122);
    painter.drawPath(body);
    QPainterPath tail;
    tail.moveTo(132, 184);
    if (second)
        tail.cubicTo(176, 184, 186, 140, 160, 126);
    else
        tail.cubicTo(170, 190, 188, 168, 176, 150);
    painter.drawPath(tail);
    if (second)
        painter.drawLine(QPointF(80, 130), QPointF(120, 130));
    return image;
}

void generateFusionAssets(AssetSink& sink)
{
    sink.writeImage(QStringLiteral("assets/res/img_apple_fill.png"), apple(), 0);
    sink.writeImage(QStringLiteral("assets/res/img_banana_fill.png"), banana(), 0);
    sink.writeImage(QStringLiteral("assets/res/img_apple.png"), apple(), 0);
    sink.writeImage(QStringLiteral("assets/res/icon_ball_fill.png"), disc(), 0);
    sink.writeImage(QStringLiteral("assets/res/img_star_f.png"), solid(starPath(122, 52)), 0);

    sink.writeImage(QStringLiteral("assets/bound/img_cloud.png"), outline(cloudPath()), 0);
    sink.writeImage(QStringLiteral("assets/bound/img_rhombus.png"), outline(rhombusPath()), 0);
    sink.writeImage(QStringLiteral("assets/bound/img_square.png"), outline(squarePath()), 0);
    sink.writeImage(QStringLiteral("assets/bound/img_star2.png"), outline(starPath(108, 46)), 0);

    const std::pair<const char*, const char*> animals[] = {{"bird", "🐦"},   {"cow", "🐄"}, {"fish", "🐟"},
                                                           {"monkey", "🐒"}, {"sheep", "🐑"}};
    for (const auto& [name, glyph] : animals)
        sink.writeImage(QStringLiteral("assets/res/img_%1_f.png").arg(QLatin1String(name)),
                        emoji(QString::fromUtf8(glyph)), 0);

    sink.writeImage(QStringLiteral("assets/res/img_cat1.png"), cat(false), 0);
    sink.writeImage(QStringLiteral("assets/res/img_cat2.png"), cat(true), 0);
}

} // namespace

ZEVU_ASSET_FAMILY("fusion", generateFusionAssets);
