/*
 * Checks the kit's drawing against what Qt's raster painter gives: where the background dots fall,
 * how DotRasterizer coverage turns into coloured dots, how two coloured coverages multiply, and
 * how ScaledCopy's cached frame compares with a plain stroke. The helpers build the pictures, and
 * dotsIn runs the rasterizer in the order it needs: stamp into a coverage image, then paint that
 * coverage in one colour. darkRuns turns one row of a picture into dot centres, so the grid tests
 * can compare plain x positions.
 */
#include "games/kit/dot_rasterizer.h"
#include "games/kit/draw_helper.h"
#include "games/kit/scaled_copy.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>
#include <functional>

namespace {
// Dots of one colour over nothing, through their coverage.
QImage dotsIn(QSize size, double radius, QRgb colour, const std::vector<QPointF>& centres)
{
    // A QImage's data starts uninitialised, so the coverage is zeroed before any dot is stamped
    // into it.
    QImage coverage(size, QImage::Format_Alpha8);
    coverage.fill(0);
    DotRasterizer(radius).stamp(coverage, centres);
    QImage image;
    DotRasterizer::paint(image, coverage, colour);
    return image;
}

QImage blank(int w, int h)
{
    // White background, so every pixel darker than half red in darkRuns belongs to a dot.
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// Centres of the dark blobs in one row of a picture.
QList<int> darkRuns(const QImage& image, int y)
{
    QList<int> centres;
    int start = -1;
    // x runs one past the last column, where dark is false, so a run touching the right edge still
    // closes. For example, in a 10-wide row dark at 8 and 9, the run closes at x = 10 and its
    // centre is (8 + 10) / 2 = 9.
    for (int x = 0; x <= image.width(); ++x) {
        const bool dark = x < image.width() && qRed(image.pixel(x, y)) < 128;
        if (dark && start < 0)
            start = x;
        if (!dark && start >= 0) {
            centres << (start + x) / 2; // the run [start, x) is centred on this edge
            start = -1;
        }
    }
    return centres;
}
} // namespace

class TestKitDrawing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void backgroundDotGrid_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("firstX");
        QTest::addColumn<int>("lastX");
        // Both rows have 50 between columns: (975 - 25) / 19 = 50 and (1005 - 5) / 20 = 50. Only
        // the first column moves, by the left-over width.
        QTest::newRow("1000 wide") << 1000 << 20 << 25 << 975;
        QTest::newRow("1010 wide") << 1010 << 21 << 5 << 1005;
    }

    void backgroundDotGrid()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QFETCH(int, firstX);
        QFETCH(int, lastX);
        QImage image = blank(width, 600);
        QPainter painter(&image);
        DrawHelper::drawBackgroundDots(painter, pyrix::Vec2(width, 600));
        painter.end();
        // Row 25 is the first row of dots for both widths.
        const QList<int> row = darkRuns(image, 25);
        QCOMPARE(row.size(), columns);
        QCOMPARE(row.first(), firstX);
        QCOMPARE(row.last(), lastX);
        // 12 rows for 600 high: the column at the first x has a dot at 25 and at 575.
        QVERIFY(qRed(image.pixel(firstX, 575)) < 128);
        // Halfway between two rows of dots the canvas stays white, so the rows are not 25 apart.
        QVERIFY(qRed(image.pixel(firstX, 50)) > 128);
    }

    void zeroSizeDrawsNothing()
    {
        QImage image = blank(100, 100);
        const QImage before = image;
        QPainter painter(&image);
        // A zero-sized area must leave the picture identical to the copy taken before.
        DrawHelper::drawBackgroundDots(painter, pyrix::Vec2(0, 0));
        painter.end();
        QCOMPARE(image, before);
    }

    void rasterisedDotsSitWhereAsked()
    {
        const QImage image = dotsIn(QSize(40, 40), 3.75, 0xFF0000FF, {QPointF(10, 10), QPointF(30.5, 20.25)});
        // Pixel (30, 20) lies within 3.75 of the second centre (30.5, 20.25), just as (10, 10)
        // lies within the first.
        QCOMPARE(image.pixel(10, 10), qRgba(0, 0, 255, 255));
        QCOMPARE(image.pixel(30, 20), qRgba(0, 0, 255, 255));
        QCOMPARE(qAlpha(image.pixel(10, 16)), 0); // outside the radius
        QCOMPARE(qAlpha(image.pixel(20, 10)), 0);
        // The edge is antialiased: partly covered pixels are neither empty nor full.
        int partial = 0;
        // Row 10 crosses both the left and right edges of the first dot, so at least two pixels
        // should be partly covered.
        for (int x = 0; x < 20; ++x)
            partial += qAlpha(image.pixel(x, 10)) > 0 && qAlpha(image.pixel(x, 10)) < 255;
        QVERIFY(partial >= 2);
    }

    void overlappingDotsLeaveNoHoles()
    {
        // Every x from 12 to 18 lies within 5 of one of the centres, and all must be fully opaque,
        // with no seam where the two discs meet.
        const QImage image = dotsIn(QSize(30, 30), 5, 0xFFFF0000, {QPointF(14, 15), QPointF(16, 15)});
        for (int x = 12; x <= 18; ++x)
            QCOMPARE(image.pixel(x, 15), qRgba(255, 0, 0, 255));
    }

    void dotsAtTheEdgesAreClipped()
    {
        // (-1, -1) still reaches the corner pixel and (11, 5) reaches (9, 5), both from outside
        // the image. (500, 500) lies wholly outside and only has to be drawn without touching the
        // picture.
        const QImage image =
            dotsIn(QSize(10, 10), 4, 0xFFFF0000, {QPointF(-1, -1), QPointF(11, 5), QPointF(500, 500)});
        QCOMPARE(image.pixel(0, 0), qRgba(255, 0, 0, 255));
        QCOMPARE(image.pixel(9, 5), qRgba(255, 0, 0, 255));
    }

    // One colour's dots, coloured from their coverage, are what the raster
    // engine gives for each dot's sprite painted over the others in turn.
    void colouredCoverageIsTheSpritesPaintedInTurn_data()
    {
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("red") << QRgb(0xFFFF0000);
        QTest::newRow("blue") << QRgb(0xFF0000FF);
        QTest::newRow("black") << QRgb(0xFF000000);
    }
    void colouredCoverageIsTheSpritesPaintedInTurn()
    {
        QFETCH(QRgb, colour);
        // Whole-pixel centres: each sprite is the disc centred on its pixel.
        const double radius = 3.75;
        // The disc is centred at (4, 4) in a 10 by 10 sprite, so drawing the sprite at at - (4, 4)
        // puts its centre on at.
        QImage sprite(10, 10, QImage::Format_ARGB32_Premultiplied);
        sprite.fill(Qt::transparent);
        {
            QPainter painter(&sprite);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor::fromRgba(colour));
            painter.drawEllipse(QPointF(4, 4), radius, radius);
        }
        // A fixed seed makes the 80 positions the same on each run. The range -4 to 64 by -4 to 44
        // lets dots fall partly off the 60 by 40 picture.
        QRandomGenerator random(11);
        std::vector<QPointF> centres;
        QImage byPainter(60, 40, QImage::Format_ARGB32_Premultiplied);
        byPainter.fill(Qt::transparent);
        {
            QPainter painter(&byPainter);
            for (int i = 0; i < 80; ++i) {
                const QPoint at(random.bounded(-4, 64), random.bounded(-4, 44));
                centres.emplace_back(at);
                painter.drawImage(at - QPoint(4, 4), sprite);
            }
        }
        // An exact comparison: the coloured coverage must match, bit for bit, the sprites drawn
        // source-over one after another.
        QCOMPARE(dotsIn(byPainter.size(), radius, colour, centres), byPainter);
    }

    // The two coverages in their colours, the second multiplied over the
    // first, are what the raster engine's multiply makes of the two pictures.
    void multipliedPairIsTheRasterEnginesMultiply_data()
    {
        QTest::addColumn<QRgb>("first");
        QTest::addColumn<QRgb>("second");
        QTest::addColumn<int>("firstX");
        QTest::addColumn<int>("secondX");
        QTest::addColumn<int>("width");
        QTest::newRow("red, blue over it") << QRgb(0xFFFF0000) << QRgb(0xFF0000FF) << 0 << 0 << 80;
        QTest::newRow("blue, red 7 to the right") << QRgb(0xFF0000FF) << QRgb(0xFFFF0000) << 0 << 7 << 87;
        QTest::newRow("red 5 to the right of blue") << QRgb(0xFFFF0000) << QRgb(0xFF0000FF) << 5 << 0 << 85;
        QTest::newRow("cut off at the right") << QRgb(0xFFFF0000) << QRgb(0xFF0000FF) << 0 << 30 << 90;
        QTest::newRow("black over red") << QRgb(0xFFFF0000) << QRgb(0xFF000000) << 3 << 0 << 83;
    }
    void multipliedPairIsTheRasterEnginesMultiply()
    {
        QFETCH(QRgb, first);
        QFETCH(QRgb, second);
        QFETCH(int, firstX);
        QFETCH(int, secondX);
        QFETCH(int, width);
        // Centres spread from -5 to 85 across and -5 to 65 down, past the 80 by 60 coverages, so
        // some dots are clipped.
        QRandomGenerator random(5);
        std::vector<QPointF> a, b;
        for (int i = 0; i < 150; ++i) {
            a.emplace_back(random.generateDouble() * 90 - 5, random.generateDouble() * 70 - 5);
            b.emplace_back(random.generateDouble() * 90 - 5, random.generateDouble() * 70 - 5);
        }
        const DotRasterizer dots(3.75);
        QImage firstCoverage(80, 60, QImage::Format_Alpha8), secondCoverage(80, 60, QImage::Format_Alpha8);
        firstCoverage.fill(0);
        secondCoverage.fill(0);
        dots.stamp(firstCoverage, a);
        dots.stamp(secondCoverage, b);
        QImage firstPicture, secondPicture;
        DotRasterizer::paint(firstPicture, firstCoverage, first);
        DotRasterizer::paint(secondPicture, secondCoverage, second);

        // The canvas is 80 wide plus the larger offset, so both pictures fit. In "cut off at the
        // right" 80 + 30 = 110 exceeds 90, so the second picture loses its right edge.
        QImage byPainter(width, 60, QImage::Format_ARGB32_Premultiplied);
        byPainter.fill(Qt::transparent);
        {
            QPainter painter(&byPainter);
            painter.drawImage(firstX, 0, firstPicture);
            // The first picture goes source-over onto transparency and the second is multiplied
            // over it. paintMultiplied must give the same from the two coverages, colours and
            // offsets.
            painter.setCompositionMode(QPainter::CompositionMode_Multiply);
            painter.drawImage(secondX, 0, secondPicture);
        }
        QImage paired(width, 60, QImage::Format_ARGB32_Premultiplied);
        DotRasterizer::paintMultiplied(paired, firstCoverage, first, firstX, secondCoverage, second, secondX);
        QCOMPARE(paired, byPainter);
    }

    void framedCopyMatchesAStrokeOverThePicture_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
    }

    // The frame is drawn into the cached copy; what reaches the canvas must be
    // what a stroke over the picture gives, also after the frame's colour changed.
    void framedCopyMatchesAStrokeOverThePicture()
    {
        QFETCH(double, ratio);
        // A gradient picture, so any mismatch in scaling or placement shows up in the pixels.
        QImage picture(30, 20, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 8, y * 12, 128));
        const QRectF box(10, 12, 60, 40);
        // Both pens have the same width and alpha and differ only in colour, to tell whether the
        // cached frame follows the latest pen.
        const QPen loose(QColor::fromRgba(0x4DFFFFFF), 2);
        const QPen placed(QColor::fromRgba(0x4D4CAF50), 2);
        // A black canvas at the ratio, drawn on antialiased through a translation.
        const auto drawn = [ratio](const std::function<void(QPainter&, const QImage&)>& draw) {
            QImage image(QSize(100, 80) * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::black);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(3, 4);
            draw(painter, image);
            painter.end();
            return image;
        };

        ScaledCopy framed;
        framed.setSource(picture);
        // The first draw leaves the copy framed in the loose colour. The canvas is then blanked,
        // and the second draw must show only the placed colour.
        const QImage viaCopy = drawn([&](QPainter& painter, const QImage& image) {
            framed.draw(painter, box, loose);
            painter.fillRect(image.rect(), Qt::black);
            framed.draw(painter, box, placed);
        });

        ScaledCopy plain;
        plain.setSource(picture);
        const QImage viaStroke = drawn([&](QPainter& painter, const QImage&) {
            // The reference: the unframed picture with the placed pen stroked over its box.
            plain.draw(painter, box);
            painter.setPen(placed);
            painter.drawRect(box);
        });

        // The largest channel difference between the two canvases over every pixel. A difference
        // of 1 is allowed for rounding.
        int worst = 0;
        for (int y = 0; y < viaCopy.height(); ++y)
            for (int x = 0; x < viaCopy.width(); ++x) {
                const QRgb a = viaCopy.pixel(x, y);
                const QRgb b = viaStroke.pixel(x, y);
                worst = std::max({worst, qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
            }
        QVERIFY2(worst <= 1, qPrintable(QStringLiteral("largest channel difference %1").arg(worst)));
        // The frame shows: its outer half lies over the black canvas.
        const QRgb edge = viaCopy.pixel(QPoint(int((3 + 10 - 0.5) * ratio), int((4 + 30) * ratio)));
        QVERIFY(qGreen(edge) > 40 && qRed(edge) < 30);
    }
};

QTEST_GUILESS_MAIN(TestKitDrawing)
#include "test_kit_drawing.moc"
