// The pictures of the depth games. They are seen only as flat red and blue
// silhouettes, so each must read by its outline alone, hard-edged on an exactly
// transparent background. The fruits come from the colour emoji font; the
// basket, the lotus leaf and the tree stump are drawn. The basket fills its
// 6:5 box, because the game stretches it over its catching area; the leaf and
// the stump stand on the bottom edge, because they stand in the water line.

#include "asset_registry.h"
#include "figure_fitting.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

constexpr int kSide = 256;

QImage hardFill(QSize size, const QPainterPath& path)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(path);
    painter.end();
    return hardened(image);
}

QPainterPath ellipse(QPointF centre, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QImage fruit(const char* name, const char32_t* text)
{
    const QImage drawing = emojiDrawing(QString::fromUcs4(text), kSide);
    QImage figure = drawing.isNull() ? QImage()
                                     : fittedFigure(drawing, {kSide, kSide}, QRect(8, 8, kSide - 16, kSide - 16));
    if (figure.isNull())
        std::fprintf(stderr, "assetgen: the emoji of %s drew nothing\n", name);
    return figure;
}

// A woven basket, 240 × 200: a wide rim, a body narrowing to a rounded foot
// with three rows of weave slits, and a handle arching up to the top edge.
QImage basket()
{
    const QSize size(240, 200);
    QPainterPath rim;
    rim.addRoundedRect(QRectF(0, 92, 240, 20), 8, 8);
    QPainterPath body;
    body.moveTo(10, 108);
    body.lineTo(230, 108);
    body.lineTo(212, 184);
    body.quadTo(208, 200, 190, 200);
    body.lineTo(50, 200);
    body.quadTo(32, 200, 28, 184);
    body.closeSubpath();
    QPainterPath handle = ellipse({120, 100}, 94, 100).subtracted(ellipse({120, 100}, 76, 82));
    QPainterPath upperHalf;
    upperHalf.addRect(QRectF(0, 0, 240, 100));
    handle = handle.intersected(upperHalf);

    QPainterPath slits;
    for (int row = 0; row < 3; ++row) {
        const double y = 124 + row * 24;
        const double start = row % 2 == 0 ? 34 : 50;
        for (double x = start; x + 24 < 214 - row * 6; x += 34)
            slits.addRoundedRect(QRectF(x, y, 24, 9), 4, 4);
    }
    return hardFill(size, rim.united(body).united(handle).subtracted(slits));
}

// A round lotus leaf seen from the side and a little above, its notch towards
// the viewer, held up on a curved stem that reaches the bottom edge.
QImage lotusLeaf()
{
    QPainterPath pad = ellipse({128, 56}, 124, 46);
    // The notch runs from the middle to the front edge, off to the right of the stem.
    QPainterPath notch;
    notch.moveTo(132, 54);
    notch.lineTo(168, 106);
    notch.lineTo(196, 100);
    notch.closeSubpath();
    pad = pad.subtracted(notch);
    QPainterPath stem;
    stem.moveTo(116, 90);
    stem.cubicTo(112, 150, 140, 190, 118, kSide + 2);
    stem.lineTo(142, kSide + 2);
    stem.cubicTo(164, 190, 136, 150, 140, 90);
    stem.closeSubpath();
    return hardFill({kSide, kSide}, pad.united(stem));
}

// A sawn tree stump: the cut face on top parted from the bark by a clear ring,
// a stub of a branch, and roots flaring out along the bottom edge.
QImage treeStump()
{
    QPainterPath trunk;
    trunk.moveTo(42, 46);
    trunk.lineTo(214, 46);
    trunk.lineTo(214, 200);
    trunk.cubicTo(220, 232, 240, 244, 252, kSide);
    trunk.lineTo(4, kSide);
    trunk.cubicTo(16, 244, 36, 232, 42, 200);
    trunk.closeSubpath();
    trunk = trunk.united(ellipse({128, 46}, 86, 24));
    QPainterPath branch;
    branch.moveTo(44, 110);
    branch.lineTo(10, 86);
    branch.lineTo(4, 102);
    branch.lineTo(44, 142);
    branch.closeSubpath();
    const QPainterPath ring = ellipse({128, 46}, 78, 19).subtracted(ellipse({128, 46}, 70, 14));
    return hardFill({kSide, kSide}, trunk.united(branch).subtracted(ring));
}

void generateStereoAssets(AssetSink& sink)
{
    sink.writeImage(QStringLiteral("assets/res/img_banana.png"), fruit("banana", U"\U0001F34C"), 0);
    sink.writeImage(QStringLiteral("assets/res/img_pineapple.png"), fruit("pineapple", U"\U0001F34D"), 0);
    sink.writeImage(QStringLiteral("assets/res/img_backet.png"), basket(), 0);
    sink.writeImage(QStringLiteral("assets/res/img_lotus.png"), lotusLeaf(), 0);
    sink.writeImage(QStringLiteral("assets/res/img_tree2.png"), treeStump(), 0);
}

} // namespace

ZEVU_ASSET_FAMILY("stereo", generateStereoAssets);
