// The pictures of the simultaneous-perception games. The games only ever see
// them through a source-in colour filter, so a picture's alpha is all that
// counts: every one is a hard-edged opaque figure on an exactly transparent
// 256 × 256 square. Animals and things a child knows come from the colour-emoji
// font (its colours are thrown away, its outline stays); the pictures that must
// leave room for a letter, the letters themselves and the warning sign are drawn.

#include "asset_registry.h"
#include "figure_fitting.h"

#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cstdio>

namespace {

constexpr int kSide = 256;
constexpr int kInset = 8;

QImage blankSquare()
{
    QImage image(kSide, kSide, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// The covered part of `image`, scaled to fill the square inside the inset,
// centred; standing figures rest on the bottom edge instead (the last row stays
// clear, like the rest of the border).
QImage fittedToSquare(const QImage& image, bool standing = false)
{
    if (standing)
        return fittedFigure(image, {kSide, kSide}, QRect(kInset, kInset, kSide - 2 * kInset, kSide - 1 - kInset),
                            Qt::AlignHCenter | Qt::AlignBottom);
    return fittedFigure(image, {kSide, kSide}, QRect(kInset, kInset, kSide - 2 * kInset, kSide - 2 * kInset));
}

// The emoji's outline; null when the font has no picture for it, which fails the build.
QImage emoji(const QString& name, const QString& text, bool standing)
{
    const QImage drawing = emojiDrawing(text, kSide);
    if (drawing.isNull())
        return {};
    QImage result = fittedToSquare(drawing, standing);
    if (result.isNull())
        std::fprintf(stderr, "assetgen: the emoji of %s drew nothing\n", qPrintable(name));
    return result;
}

// The outline of `path` drawn with a round pen of `width`, as an area.
QPainterPath stroked(const QPainterPath& path, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path);
}

QImage filled(const QPainterPath& path)
{
    QImage image = blankSquare();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(path);
    painter.end();
    return hardened(image);
}

// A bold capital, as large as the square allows.
QImage letter(QChar capital)
{
    QImage canvas(2 * kSide, 2 * kSide, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(kSide);
        font.setWeight(QFont::Black);
        QPainterPath path;
        path.addText(0, 0, font, QString(capital));
        path.translate(QPointF(kSide, kSide) - path.boundingRect().center());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(path, Qt::white);
    }
    return fittedToSquare(canvas);
}

// An oval outline with its knot and string. The inside of the oval stays clear,
// wide enough for the letter the duck game paints on it (x 0.35–0.75, y 0.12–0.58).
QImage balloon()
{
    const QRectF oval(0.14 * kSide, 0.04 * kSide, 0.82 * kSide, 0.72 * kSide);
    constexpr double stroke = 12;
    QPainterPath ring;
    ring.addEllipse(oval.adjusted(-stroke / 2, -stroke / 2, stroke / 2, stroke / 2));
    QPainterPath inside;
    inside.addEllipse(oval.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2));
    ring = ring.subtracted(inside);

    const double knotX = oval.center().x();
    const double knotY = oval.bottom() + stroke / 2;
    QPainterPath knot;
    knot.moveTo(knotX, knotY - 6);
    knot.lineTo(knotX + 12, knotY + 14);
    knot.lineTo(knotX - 12, knotY + 14);
    knot.closeSubpath();

    QPainterPath string;
    string.moveTo(knotX, knotY + 12);
    string.cubicTo(knotX - 22, knotY + 24, knotX + 18, knotY + 34, knotX - 4, kSide - 8);
    return filled(ring.united(knot).united(stroked(string, 7)));
}

// A spider seen from above with its head down (+y): eight legs around a body
// ring whose inside is clear, for the letter the bee game paints in the middle.
QImage spider()
{
    const QPointF centre(kSide / 2.0, kSide / 2.0);
    QPainterPath body;
    body.addEllipse(centre, 100, 100);
    QPainterPath hollow;
    hollow.addEllipse(centre, 84, 84);
    body = body.subtracted(hollow);

    QPainterPath head;
    head.addEllipse(QPointF(centre.x(), centre.y() + 104), 18, 16);

    QPainterPath legs;
    for (int side : {-1, 1}) {
        for (int i = 0; i < 4; ++i) {
            const double y = centre.y() - 66 + i * 40;
            legs.moveTo(centre.x() + side * 96, y);
            legs.lineTo(centre.x() + side * 114, y - 22 + i * 4);
            legs.lineTo(centre.x() + side * 120, y + 10 + i * 8);
        }
    }
    return filled(body.united(head).united(stroked(legs, 10)));
}

// A warning triangle with the exclamation mark cut out: danger at a glance,
// even as a plain silhouette.
QImage warningSign()
{
    QPainterPath triangle;
    triangle.moveTo(kSide / 2.0, 14);
    triangle.lineTo(kSide - 10, kSide - 22);
    triangle.lineTo(10, kSide - 22);
    triangle.closeSubpath();
    triangle = triangle.united(stroked(triangle, 16));

    QPainterPath mark;
    mark.addRoundedRect(QRectF(kSide / 2.0 - 13, 88, 26, 86), 12, 12);
    mark.addEllipse(QPointF(kSide / 2.0, 200), 15, 15);
    return filled(triangle.subtracted(mark));
}

// A skier in a crouch, facing left, on two skis whose tips curl up at the left;
// no slope under it, the game moves it over its own ground.
QImage skier()
{
    QPainterPath limbs;
    limbs.moveTo(150, 150); // hip to knee to ankle
    limbs.lineTo(108, 182);
    limbs.lineTo(128, 214);
    limbs.moveTo(150, 150); // back, leaning forward
    limbs.lineTo(112, 98);

    QPainterPath arm;
    arm.moveTo(114, 104);
    arm.lineTo(74, 138);

    QPainterPath pole;
    pole.moveTo(74, 138);
    pole.lineTo(178, 214);

    QPainterPath ski;
    ski.moveTo(30, 206);
    ski.quadTo(30, 224, 52, 224);
    ski.lineTo(238, 224);

    QPainterPath head;
    head.addEllipse(QPointF(96, 70), 24, 24);

    QPainterPath figure =
        head.united(stroked(limbs, 26)).united(stroked(arm, 14)).united(stroked(pole, 7)).united(stroked(ski, 12));
    return fittedToSquare(filled(figure));
}

void generateSimultaneousAssets(AssetSink& sink)
{
    const auto res = [](const char* name) { return QStringLiteral("assets/res/img_%1.png").arg(QLatin1String(name)); };
    struct Emoji {
        const char* name;
        const char32_t* text;
        bool standing = false;
    };
    // Whole bodies, not faces: at 60 px the seven animals of the picture grid
    // must tell apart by outline alone.
    const Emoji emojis[] = {
        {"cat", U"\U0001F408"},   {"dog", U"\U0001F415", true},  {"fish", U"\U0001F41F"},     {"monkey", U"\U0001F412"},
        {"mouse", U"\U0001F401"}, {"rabbit", U"\U0001F407"}, {"sheep", U"\U0001F411"},  {"deer", U"\U0001F98C"},
        {"mushroom", U"\U0001F344"}, {"duck", U"\U0001F986"}, {"bee", U"\U0001F41D"},   {"cake", U"\U0001F382"},
    };
    for (const Emoji& entry : emojis)
        sink.writeImage(res(entry.name), emoji(QLatin1String(entry.name), QString::fromUcs4(entry.text), entry.standing), 0);
    sink.writeImage(res("ski"), skier(), 0);
    sink.writeImage(res("balloon"), balloon(), 0);
    sink.writeImage(res("spider"), spider(), 0);
    sink.writeImage(res("obstacle"), warningSign(), 0);
    for (char capital : {'a', 'b', 'c', 'd'})
        sink.writeImage(res(std::string(1, capital).c_str()), letter(QChar(capital).toUpper()), 0);
}

} // namespace

ZEVU_ASSET_FAMILY("simultaneous", generateSimultaneousAssets);
