// Picture pairs drawn into real images: each copy in its colour on its side,
// black where they overlap, half-pixel shifts kept, the clip, and the pairs
// made once and blitted after.

#include "games/binocular_vision/stereoscopic_view/components/picture_pair.h"

#include <QPainter>
#include <QtTest>

using stereoscopic_view::PairColors;
using stereoscopic_view::PicturePairs;

Q_DECLARE_METATYPE(PairColors)

namespace {

constexpr QRgb kMagenta = 0xFFFF00FF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kBlack = 0xFF000000;

// An opaque square with a transparent hole in its right half: only the
// alpha may show, and the hole must stay see-through in both copies.
QImage picture()
{
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xFF30A050);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(24, 16, 8, 8, Qt::transparent);
    return image;
}

// The box is 40 × 40 at (40, 20) in a magenta frame of 120 × 80.
const QRectF kBox(40, 20, 40, 40);

QImage drawn(PicturePairs& pairs, const QImage& source, double disparity, const PairColors& colors,
             std::optional<QRectF> clip = std::nullopt)
{
    QImage frame(120, 80, QImage::Format_ARGB32_Premultiplied);
    frame.fill(kMagenta);
    QPainter painter(&frame);
    pairs.draw(painter, source, kBox, disparity, colors, clip);
    painter.end();
    return frame;
}

QString hex(QRgb pixel) { return QString::number(pixel, 16); }

} // namespace

class TestPicturePair : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Pixels along the middle row, x in frame pixels.
    void copiesLieOnTheirSides_data()
    {
        QTest::addColumn<double>("disparity");
        QTest::addColumn<PairColors>("colors");
        QTest::addColumn<QList<int>>("xs");
        QTest::addColumn<QList<QRgb>>("expected");
        // d = 10: the first copy spans 35..75, the second 45..85.
        QTest::newRow("red first, positive")
            << 10.0 << PairColors::redFirst() << QList<int>{34, 35, 44, 45, 74, 75, 84, 85}
            << QList<QRgb>{kMagenta, kRed, kRed, kBlack, kBlack, kBlue, kBlue, kMagenta};
        // A negative disparity puts the first copy on the right.
        QTest::newRow("red first, negative")
            << -10.0 << PairColors::redFirst() << QList<int>{35, 44, 45, 75, 84}
            << QList<QRgb>{kBlue, kBlue, kBlack, kRed, kRed};
        QTest::newRow("left lens blue")
            << 10.0 << PairColors::leftLensFirst(GlassesType::blueRed) << QList<int>{35, 50, 80}
            << QList<QRgb>{kBlue, kBlack, kRed};
        QTest::newRow("left lens red")
            << 10.0 << PairColors::leftLensFirst(GlassesType::redBlue) << QList<int>{35, 50, 80}
            << QList<QRgb>{kRed, kBlack, kBlue};
        QTest::newRow("no glasses chosen")
            << 10.0 << PairColors::leftLensFirst(std::nullopt) << QList<int>{35, 50, 80}
            << QList<QRgb>{kRed, kBlack, kBlue};
        QTest::newRow("no disparity") << 0.0 << PairColors::redFirst() << QList<int>{39, 40, 79, 80}
                                      << QList<QRgb>{kMagenta, kBlack, kBlack, kMagenta};
    }
    void copiesLieOnTheirSides()
    {
        QFETCH(double, disparity);
        QFETCH(PairColors, colors);
        QFETCH(QList<int>, xs);
        QFETCH(QList<QRgb>, expected);
        PicturePairs pairs;
        const QImage frame = drawn(pairs, picture(), disparity, colors);
        for (int i = 0; i < xs.size(); ++i)
            QVERIFY2(frame.pixel(xs[i], 30) == expected[i],
                     qPrintable(QStringLiteral("x %1: %2").arg(xs[i]).arg(hex(frame.pixel(xs[i], 30)))));
    }

    void transparencyShowsThroughBothCopies()
    {
        PicturePairs pairs;
        const QImage frame = drawn(pairs, picture(), 4, PairColors::redFirst());
        // The hole (24..32 of the picture) is at 62..70 in the red copy and
        // 66..74 in the blue one: only 66..70 is clear in both.
        QCOMPARE(frame.pixel(68, 40), kMagenta);
        QCOMPARE(frame.pixel(64, 40), kBlue);  // red's hole, blue's body
        QCOMPARE(frame.pixel(72, 40), kRed);   // blue's hole, red's body
        QCOMPARE(frame.pixel(50, 40), kBlack); // both bodies
    }

    // d = 5 puts the copies' edges on half pixels: the edge pixel is half
    // covered, not rounded to a whole one, and the two copies stay 5 px apart.
    void halfPixelShiftsStayExact()
    {
        PicturePairs pairs;
        const QImage frame = drawn(pairs, picture(), 5, PairColors::redFirst());
        // Red covers 37.5 .. 77.5, blue 42.5 .. 82.5.
        const QRgb redEdge = frame.pixel(37, 30);
        QCOMPARE(qRed(redEdge), 255);
        QVERIFY2(std::abs(qBlue(redEdge) - 128) <= 2, qPrintable(hex(redEdge)));
        QCOMPARE(frame.pixel(38, 30), kRed);
        const QRgb blueEdge = frame.pixel(82, 30);
        QCOMPARE(qBlue(blueEdge), 255);
        QVERIFY2(std::abs(qRed(blueEdge) - 128) <= 2, qPrintable(hex(blueEdge)));
        QCOMPARE(frame.pixel(81, 30), kBlue);
        QCOMPARE(frame.pixel(83, 30), kMagenta);
        // Where all of red meets half of blue (x 42) the pixel is half red,
        // half black; where half of red meets all of blue (x 77), half blue.
        const QRgb mixedLeft = frame.pixel(42, 30);
        QVERIFY2(qBlue(mixedLeft) == 0 && std::abs(qRed(mixedLeft) - 128) <= 2, qPrintable(hex(mixedLeft)));
        const QRgb mixedRight = frame.pixel(77, 30);
        QVERIFY2(qRed(mixedRight) == 0 && std::abs(qBlue(mixedRight) - 128) <= 2, qPrintable(hex(mixedRight)));
    }

    void clipCutsTheCopiesOff()
    {
        PicturePairs pairs;
        // d = 12: red 34..74, blue 46..86, cut to the box 40..80.
        const QImage frame = drawn(pairs, picture(), 12, PairColors::redFirst(), kBox);
        QCOMPARE(frame.pixel(38, 30), kMagenta);
        QCOMPARE(frame.pixel(40, 30), kRed);
        QCOMPARE(frame.pixel(79, 30), kBlue);
        QCOMPARE(frame.pixel(82, 30), kMagenta);
        QCOMPARE(frame.pixel(60, 19), kMagenta);
    }

    // A frame blits what was made before: one pair per picture, box,
    // disparity and colours, however often it is drawn.
    void pairsAreMadeOnceAndKept()
    {
        PicturePairs pairs;
        const QImage source = picture();
        for (int frame = 0; frame < 5; ++frame) {
            drawn(pairs, source, 10, PairColors::redFirst());
            drawn(pairs, source, -10, PairColors::redFirst());
        }
        QCOMPARE(pairs.count(), 2);
        drawn(pairs, source, 10, PairColors::leftLensFirst(GlassesType::blueRed));
        QCOMPARE(pairs.count(), 3);
        // A picture not decoded yet draws nothing and makes nothing.
        const QImage frame = drawn(pairs, QImage(), 10, PairColors::redFirst());
        QCOMPARE(frame.pixel(60, 40), kMagenta);
        QCOMPARE(pairs.count(), 3);
    }

    // On a screen of device pixel ratio 2 the pair is made at full resolution
    // and lands in the same logical place.
    void followsTheDevicePixelRatio()
    {
        PicturePairs pairs;
        QImage frame(240, 160, QImage::Format_ARGB32_Premultiplied);
        frame.setDevicePixelRatio(2);
        frame.fill(kMagenta);
        QPainter painter(&frame);
        pairs.draw(painter, picture(), kBox, 5, PairColors::redFirst());
        painter.end();
        // Logical 37.5 is device 75, a whole pixel there.
        QCOMPARE(frame.pixel(74, 60), kMagenta);
        QCOMPARE(frame.pixel(75, 60), kRed);
        QCOMPARE(frame.pixel(164, 60), kBlue);
        QCOMPARE(frame.pixel(165, 60), kMagenta);
    }
};

QTEST_MAIN(TestPicturePair)
#include "test_picture_pair.moc"
