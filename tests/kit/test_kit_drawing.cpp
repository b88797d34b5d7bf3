#include "games/kit/dot_rasterizer.h"
#include "games/kit/draw_helper.h"
#include "games/kit/scaled_copy.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>
#include <functional>

namespace {
QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// Centres of the dark blobs in one row of a picture.
QList<int> darkRuns(const QImage& image, int y)
{
    QList<int> centres;
    int start = -1;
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
        const QList<int> row = darkRuns(image, 25);
        QCOMPARE(row.size(), columns);
        QCOMPARE(row.first(), firstX);
        QCOMPARE(row.last(), lastX);
        // 12 rows for 600 high: the column at the first x has a dot at 25 and at 575.
        QVERIFY(qRed(image.pixel(firstX, 575)) < 128);
        QVERIFY(qRed(image.pixel(firstX, 50)) > 128);
    }

    void zeroSizeDrawsNothing()
    {
        QImage image = blank(100, 100);
        const QImage before = image;
        QPainter painter(&image);
        DrawHelper::drawBackgroundDots(painter, pyrix::Vec2(0, 0));
        painter.end();
        QCOMPARE(image, before);
    }

    void rasterisedDotsSitWhereAsked()
    {
        QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        DotRasterizer(3.75, QColor(0, 0, 255)).stamp(image, {QPointF(10, 10), QPointF(30.5, 20.25)});
        QCOMPARE(image.pixel(10, 10), qRgba(0, 0, 255, 255));
        QCOMPARE(image.pixel(30, 20), qRgba(0, 0, 255, 255));
        QCOMPARE(qAlpha(image.pixel(10, 16)), 0); // outside the radius
        QCOMPARE(qAlpha(image.pixel(20, 10)), 0);
        // The edge is antialiased: partly covered pixels are neither empty nor full.
        int partial = 0;
        for (int x = 0; x < 20; ++x)
            partial += qAlpha(image.pixel(x, 10)) > 0 && qAlpha(image.pixel(x, 10)) < 255;
        QVERIFY(partial >= 2);
    }

    void overlappingDotsLeaveNoHoles()
    {
        QImage image(30, 30, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        DotRasterizer(5, QColor(255, 0, 0)).stamp(image, {QPointF(14, 15), QPointF(16, 15)});
        for (int x = 12; x <= 18; ++x)
            QCOMPARE(image.pixel(x, 15), qRgba(255, 0, 0, 255));
    }

    void dotsAtTheEdgesAreClipped()
    {
        QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        DotRasterizer(4, QColor(255, 0, 0)).stamp(image, {QPointF(-1, -1), QPointF(11, 5), QPointF(500, 500)});
        QCOMPARE(image.pixel(0, 0), qRgba(255, 0, 0, 255));
        QCOMPARE(image.pixel(9, 5), qRgba(255, 0, 0, 255));
    }

    void threeThousandDotsAreQuick()
    {
        QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
        QRandomGenerator rng(7);
        std::vector<QPointF> centres;
        for (int i = 0; i < 3000; ++i)
            centres.emplace_back(rng.bounded(1280.0), rng.bounded(720.0));
        const DotRasterizer dots(3.75, QColor(255, 0, 0));
        qint64 best = std::numeric_limits<qint64>::max();
        for (int round = 0; round < 5; ++round) {
            image.fill(Qt::transparent);
            QElapsedTimer timer;
            timer.start();
            dots.stamp(image, centres);
            best = std::min(best, timer.nsecsElapsed());
        }
        qInfo("3000 dots of radius 3.75: %.3f ms", best / 1e6);
        // About 1 ms on an idle machine; the bound only catches a slow path (one
        // QPainterPath of all dots takes around 100 ms), not a loaded machine.
        QVERIFY2(best < 20'000'000, "rasterising 3000 dots took 20 ms or more");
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
        QImage picture(30, 20, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 8, y * 12, 128));
        const QRectF box(10, 12, 60, 40);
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
        const QImage viaCopy = drawn([&](QPainter& painter, const QImage& image) {
            framed.draw(painter, box, loose);
            painter.fillRect(image.rect(), Qt::black);
            framed.draw(painter, box, placed);
        });

        ScaledCopy plain;
        plain.setSource(picture);
        const QImage viaStroke = drawn([&](QPainter& painter, const QImage&) {
            plain.draw(painter, box);
            painter.setPen(placed);
            painter.drawRect(box);
        });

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
