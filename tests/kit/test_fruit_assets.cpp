// The shared fruit pictures, read the way the games read them: squares whose
// background is exactly clear, a centred fruit filling most of the square, a
// dark rim (so the fruit stands out on a white card face and on yellow), and ten
// fruits that still tell apart by colour when shrunk to a tile.

#include "common/utils/asset_bundle.h"

#include <QtTest>
#include <cmath>

namespace {

const QStringList kNames{"fruit1", "fruit3", "fruit4", "fruit5", "fruit6",
                         "fruit7", "fruit8", "fruit9", "fruit10", "fruit11"};

QImage fruit(const QString& name)
{
    return AssetBundle::image(QStringLiteral("assets/fruit/%1.png").arg(name))
        .image.convertToFormat(QImage::Format_ARGB32);
}

QRect coveredBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The mean colour of the opaque pixels after shrinking to a 35-px tile.
QColor meanAt35(const QImage& image)
{
    const QImage small = image.scaled(35, 35, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = 0; y < 35; ++y)
        for (int x = 0; x < 35; ++x) {
            const QRgb pixel = small.pixel(x, y);
            if (qAlpha(pixel) < 250)
                continue;
            r += qRed(pixel), g += qGreen(pixel), b += qBlue(pixel), ++n;
        }
    return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor();
}

} // namespace

class TestFruitAssets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachFruitFillsACentredSquare_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : kNames)
            QTest::newRow(qPrintable(name)) << name;
    }

    void eachFruitFillsACentredSquare()
    {
        QFETCH(QString, name);
        const QImage image = fruit(name);
        QCOMPARE(image.size(), QSize(256, 256));
        const QRect box = coveredBox(image);
        QVERIFY2(std::max(box.width(), box.height()) >= 200 && std::max(box.width(), box.height()) <= 232,
                 qPrintable(QStringLiteral("%1×%2").arg(box.width()).arg(box.height())));
        QVERIFY(std::abs(box.center().x() - 128) <= 3 && std::abs(box.center().y() - 128) <= 3);
        // Where the fruit ends, its rim is dark, never white: probe the first covered
        // pixel inward from the middle of each side.
        const QPoint probes[] = {{box.left(), box.center().y()}, {box.right(), box.center().y()},
                                 {box.center().x(), box.top()}, {box.center().x(), box.bottom()}};
        const QPoint steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (int side = 0; side < 4; ++side) {
            QPoint at = probes[side];
            while (qAlpha(image.pixel(at)) < 255 && box.contains(at))
                at += steps[side];
            QVERIFY2(QColor(image.pixel(at)).lightnessF() < 0.4,
                     qPrintable(QStringLiteral("side %1 at %2,%3").arg(side).arg(at.x()).arg(at.y())));
        }
    }

    void theTenTellApartAtTileSize()
    {
        QList<QColor> means;
        for (const QString& name : kNames)
            means << meanAt35(fruit(name));
        for (int i = 0; i < means.size(); ++i) {
            QVERIFY2(means[i].lightnessF() > 0.25, qPrintable(kNames[i]));
            for (int j = i + 1; j < means.size(); ++j) {
                const int distance = std::abs(means[i].red() - means[j].red()) +
                                     std::abs(means[i].green() - means[j].green()) +
                                     std::abs(means[i].blue() - means[j].blue());
                QVERIFY2(distance > 30, qPrintable(kNames[i] + " vs " + kNames[j]));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestFruitAssets)
#include "test_fruit_assets.moc"
