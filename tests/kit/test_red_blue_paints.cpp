// Drawing through the red-blue paints, into real pictures.

#include "engine/components/mixins/has_game_ref.h"
#include "engine/components/shapes/rectangle_component.h"
#include "engine/game/pyrix_game.h"
#include "games/kit/flash_mixin.h"

#include <QPainter>
#include <QtTest>

namespace {
// Opaque magenta, the background for every pixel check: multiplying it channel by channel keeps
// only what the paint shares with it, so (255,0,255) × blue (0,0,255) gives (0,0,255) and × red
// (255,0,0) gives (255,0,0).
const QRgb kMagenta = 0xFFFF00FF;

// The mixin on its default base, with no game reference; it supplies the colours, paints and
// drawPicture that the tests use.
class Tile : public FlashComponentMixin<> {
public:
    using FlashComponentMixin::FlashComponentMixin;
};

// Exists only to be the game parameter of HasGameRef in FramePiece below.
class RedBlueGame : public pyrix::PyrixGame, public RedBlueGameMixin {};

// The two compositions with the game reference, with and without an anchor.
class FramePiece : public FlashComponentMixin<pyrix::HasGameRef<RedBlueGame, pyrix::PositionComponent>> {
public:
    using FlashComponentMixin::FlashComponentMixin;
};

// Premultiplied ARGB so that pixel() returns the composited values the tests compare against; 40 ×
// 40 unless asked otherwise.
QImage magenta(int w = 40, int h = 40)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgba(kMagenta));
    return image;
}

// save and restore around applyTo keep the paint's composition mode and brush from leaking into
// later drawing on the same painter, which the second fill in each test depends on.
void fill(QPainter& canvas, const pyrix::Paint& paint, const QRectF& box)
{
    canvas.save();
    paint.applyTo(canvas);
    canvas.drawRect(box);
    canvas.restore();
}

// A picture that covers only its middle: a grey disc on transparent.
QImage disc(int side)
{
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 160, 30));
    painter.drawEllipse(QRectF(0, 0, side, side));
    return picture;
}
} // namespace

class TestRedBluePaints : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Blue covers x 0..30 and red x 10..40, so they overlap on 10..30: x=5 is blue alone,
    // (0,0,255); x=20 is blue × red = (0,0,0); x=35 is red alone on magenta, (255,0,0).
    void redOverBlueIsBlackAndEachAloneKeepsItsColour()
    {
        Tile tile;
        QImage image = magenta();
        QPainter canvas(&image);
        fill(canvas, tile.bluePaint, QRectF(0, 0, 30, 40));
        fill(canvas, tile.redPaint, QRectF(10, 0, 30, 40));
        canvas.end();
        QCOMPARE(image.pixel(5, 20), qRgb(0, 0, 255));   // blue alone on magenta
        QCOMPARE(image.pixel(20, 20), qRgb(0, 0, 0));    // red over blue
        QCOMPARE(image.pixel(35, 20), qRgb(255, 0, 0));  // red alone on magenta
    }

    void everyCompositionGetsTheColoursAndItsBox()
    {
        // With a centre anchor the position is the middle: (50,40) minus half of (20,10) gives the
        // top-left (40,35).
        const FramePiece anchored(pyrix::Vec2(50, 40), pyrix::Vec2(20, 10), pyrix::Anchor::center);
        QCOMPARE(anchored.anchor(), pyrix::Anchor::center);
        QCOMPARE(anchored.toRect(), QRectF(40, 35, 20, 10));
        // Without an anchor the position is the top-left corner, so the box starts at (5,6).
        const FramePiece cell(pyrix::Vec2(5, 6), pyrix::Vec2(7, 8));
        QCOMPARE(cell.toRect(), QRectF(5, 6, 7, 8));
        const Tile tile(pyrix::Vec2(1, 2), pyrix::Vec2(3, 4));
        QCOMPARE(tile.redColor, QColor::fromRgba(0xFFFF0000));
        QCOMPARE(tile.blueColor, QColor::fromRgba(0xFF0000FF));
        // Fill paints multiply but stroke paints blend normally, which is what the stroke test
        // relies on.
        QCOMPARE(tile.bluePaint.compositionMode(), QPainter::CompositionMode_Multiply);
        QCOMPARE(tile.blueStrokePaint.compositionMode(), QPainter::CompositionMode_SourceOver);
        QCOMPARE(tile.blueStrokePaint.style(), pyrix::Paint::Style::stroke);
        QCOMPARE(tile.redPaint.drawnColor(), tile.redColor);
    }

    // The 4-pixel red line along y=20 covers rows 18..22 over a full blue fill; with SourceOver it
    // replaces the blue instead of multiplying to black, while (20,5) lies outside the line and
    // stays blue.
    void strokeKeepsItsColourOverAFill()
    {
        Tile tile;
        QImage image = magenta();
        QPainter canvas(&image);
        fill(canvas, tile.bluePaint, QRectF(0, 0, 40, 40));
        canvas.save();
        tile.redStrokePaint.applyTo(canvas);
        canvas.drawLine(QPointF(0, 20), QPointF(40, 20));
        canvas.restore();
        canvas.end();
        QCOMPARE(tile.redStrokePaint.strokeWidth(), 4.0);
        QCOMPARE(image.pixel(20, 20), qRgb(255, 0, 0)); // not black: the stroke does not multiply
        QCOMPARE(image.pixel(20, 5), qRgb(0, 0, 255));
    }

    // Same overlap as the first test, but through RectangleComponent::renderTree, which must hand
    // the painter back in SourceOver.
    void shapeComponentsDrawnWithThePaintsMixToBlack()
    {
        // The way the games draw: engine shapes with the mixin's paints.
        Tile tile;
        auto blue = std::make_shared<pyrix::RectangleComponent>(
            pyrix::RectangleComponent::Options{.position = pyrix::Vec2(0, 0), .size = pyrix::Vec2(30, 40)});
        blue->setPaint(tile.bluePaint);
        auto red = std::make_shared<pyrix::RectangleComponent>(
            pyrix::RectangleComponent::Options{.position = pyrix::Vec2(10, 0), .size = pyrix::Vec2(30, 40)});
        red->setPaint(tile.redPaint);
        QImage image = magenta();
        QPainter canvas(&image);
        blue->renderTree(canvas);
        red->renderTree(canvas);
        QCOMPARE(canvas.compositionMode(), QPainter::CompositionMode_SourceOver);
        canvas.end();
        QCOMPARE(image.pixel(20, 20), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(35, 20), qRgb(255, 0, 0));
    }

    // The 20-pixel disc is scaled into the 40 × 40 box at (10,0), so its centre lands at (30,20).
    void pictureThroughAPaintIsTintedFittedAndLeavesThePainterAsItWas()
    {
        Tile tile;
        const QImage picture = disc(20);
        QImage image = magenta(60, 40);
        QPainter canvas(&image);
        // A 40 x 40 box for a square picture: 40 x 40, centred at (30, 20).
        tile.drawPicture(canvas, picture, QRectF(10, 0, 40, 40), tile.bluePaint);
        // Drawn twice to show that repeated multiplying is stable: blue × blue on magenta is still
        // (0,0,255), even though the disc itself was green-grey before tinting.
        tile.drawPicture(canvas, picture, QRectF(10, 0, 40, 40), tile.bluePaint);
        QCOMPARE(canvas.compositionMode(), QPainter::CompositionMode_SourceOver);
        // Green stays plain green only if the painter is back in SourceOver; multiplied onto
        // magenta it would come out black.
        canvas.fillRect(QRect(0, 0, 5, 5), Qt::green); // later drawing blends normally
        canvas.end();
        QCOMPARE(image.pixel(30, 20), qRgb(0, 0, 255));     // the disc's middle, in plain blue
        QCOMPARE(image.pixel(11, 1), kMagenta);             // outside the disc: untouched
        QCOMPARE(image.pixel(2, 2), qRgb(0, 255, 0));
    }

    // The cache key is picture, colour and size: a repeat returns the very same image, while a new
    // colour or a new size each add one entry, making three.
    void tintedCopiesAreMadeOncePerPictureColourAndSize()
    {
        TintedPictures cache;
        const QImage picture = disc(20);
        const QImage& first = cache.tinted(picture, Qt::red, QSize(10, 10));
        const QImage& again = cache.tinted(picture, Qt::red, QSize(10, 10));
        QCOMPARE(&first, &again);
        QCOMPARE(cache.count(), 1);
        cache.tinted(picture, Qt::blue, QSize(10, 10));
        cache.tinted(picture, Qt::red, QSize(20, 20));
        QCOMPARE(cache.count(), 3);
        QCOMPARE(first.format(), QImage::Format_ARGB32_Premultiplied);
        // The tint keeps the disc's alpha and replaces its colour, so the centre of the 10 × 10
        // copy is opaque red and the corner is transparent.
        QCOMPARE(first.pixel(5, 5), qRgb(255, 0, 0));
        QCOMPARE(qAlpha(first.pixel(0, 0)), 0);
    }
};

QTEST_MAIN(TestRedBluePaints)
#include "test_red_blue_paints.moc"
