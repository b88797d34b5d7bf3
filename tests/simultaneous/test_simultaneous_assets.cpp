// The generated pictures of the simultaneous-perception games, read the way the
// games read them: a square with an exactly clear border, an opaque figure
// covering enough of it, room left where a game paints a letter, and outlines
// that still tell apart once shrunk to the size they are drawn at.

#include "common/utils/asset_bundle.h"

#include <QtTest>
#include <cmath>

namespace {

QImage picture(const QString& name)
{
    return AssetBundle::image(QStringLiteral("assets/res/img_%1.png").arg(name)).image;
}

// Covered pixels after the picture is shrunk to `side` (alpha at least half).
std::vector<bool> mask(const QImage& image, int side)
{
    const QImage small = image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32);
    std::vector<bool> covered(size_t(side) * side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            covered[size_t(y) * side + x] = qAlpha(small.pixel(x, y)) >= 128;
    return covered;
}

double coverage(const QImage& image)
{
    int covered = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            covered += qAlpha(image.pixel(x, y)) == 255;
    return double(covered) / (image.width() * image.height());
}

// Whether every pixel of the part (given in fractions of the side) is clear.
bool clearIn(const QImage& image, QRectF fraction)
{
    const int side = image.width();
    for (int y = int(std::floor(fraction.top() * side)); y < int(std::ceil(fraction.bottom() * side)); ++y)
        for (int x = int(std::floor(fraction.left() * side)); x < int(std::ceil(fraction.right() * side)); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

} // namespace

class TestSimultaneousAssets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void squareClearBorderOpaqueFigure_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("minCoverage");
        // Whole figures cover much of the square (thin legs and antlers less);
        // the outline pictures (balloon, spider) keep their middle clear on purpose.
        for (const char* name : {"cat", "dog", "fish", "monkey", "mouse", "rabbit", "sheep", "deer", "mushroom",
                                 "duck", "bee", "ski", "obstacle", "cake"})
            QTest::newRow(name) << QString::fromLatin1(name) << 0.18;
        for (const char* name : {"a", "b", "c", "d"})
            QTest::newRow(name) << QString::fromLatin1(name) << 0.2;
        QTest::newRow("balloon") << QStringLiteral("balloon") << 0.1;
        QTest::newRow("spider") << QStringLiteral("spider") << 0.15;
    }
    void squareClearBorderOpaqueFigure()
    {
        QFETCH(QString, name);
        QFETCH(double, minCoverage);
        const QImage image = picture(name);
        QVERIFY2(!image.isNull(), qPrintable(name));
        QCOMPARE(image.size(), QSize(256, 256));
        QVERIFY(image.hasAlphaChannel());
        for (int i = 0; i < 256; ++i) {
            QCOMPARE(qAlpha(image.pixel(i, 0)), 0);
            QCOMPARE(qAlpha(image.pixel(i, 255)), 0);
            QCOMPARE(qAlpha(image.pixel(0, i)), 0);
            QCOMPARE(qAlpha(image.pixel(255, i)), 0);
        }
        // Hard edges: a pixel is figure or background, nothing between.
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                QVERIFY2(alpha == 0 || alpha == 255, qPrintable(QStringLiteral("%1 at %2,%3").arg(name).arg(x).arg(y)));
            }
        // The figure reaches across the square one way or the other.
        int left = 256, right = -1, top = 256, bottom = -1;
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                if (qAlpha(image.pixel(x, y))) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        QVERIFY2(std::max(right - left, bottom - top) >= 220, qPrintable(name));
        const double covered = coverage(image);
        QVERIFY2(covered >= minCoverage, qPrintable(QStringLiteral("%1 covers %2").arg(name).arg(covered)));
    }

    void roomForTheLetters()
    {
        QVERIFY(clearIn(picture(QStringLiteral("balloon")), QRectF(QPointF(0.35, 0.12), QPointF(0.75, 0.58))));
        QVERIFY(clearIn(picture(QStringLiteral("spider")), QRectF(QPointF(0.275, 0.275), QPointF(0.725, 0.725))));
    }

    void spiderHeadPointsDown()
    {
        // More of the figure below the clear middle than above it.
        const QImage spider = picture(QStringLiteral("spider"));
        int above = 0, below = 0;
        for (int y = 0; y < 256; ++y)
            for (int x = 96; x < 160; ++x)
                (y < 128 ? above : below) += qAlpha(spider.pixel(x, y)) != 0;
        QVERIFY2(below > above, qPrintable(QStringLiteral("%1 above, %2 below").arg(above).arg(below)));
    }

    void outlinesTellApart_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("side");
        QTest::newRow("the seven animals at 60 px")
            << QStringList{"cat", "dog", "fish", "monkey", "mouse", "rabbit", "sheep"} << 60;
        QTest::newRow("obstacle and cake at 60 px") << QStringList{"obstacle", "cake"} << 60;
        QTest::newRow("the letters at 23 px") << QStringList{"a", "b", "c", "d"} << 23;
    }
    void outlinesTellApart()
    {
        QFETCH(QStringList, names);
        QFETCH(int, side);
        std::vector<std::vector<bool>> masks;
        for (const QString& name : names)
            masks.push_back(mask(picture(name), side));
        for (size_t i = 0; i < masks.size(); ++i) {
            for (size_t j = i + 1; j < masks.size(); ++j) {
                int either = 0, differ = 0;
                for (size_t p = 0; p < masks[i].size(); ++p) {
                    either += masks[i][p] || masks[j][p];
                    differ += masks[i][p] != masks[j][p];
                }
                const double share = double(differ) / either;
                QVERIFY2(share >= 0.25, qPrintable(QStringLiteral("%1 and %2 differ in %3 of their union")
                                                       .arg(names[int(i)], names[int(j)])
                                                       .arg(share)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestSimultaneousAssets)
#include "test_simultaneous_assets.moc"
