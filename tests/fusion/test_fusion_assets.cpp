// The figures of the fusion games, read the way the games read them. Each is a
// square canvas with an exactly clear background, and each fills the canvas as
// the others do: a figure hidden in random dots or turned into a red-blue pair
// is drawn at the size of its canvas, so a figure that fills less of it comes
// out smaller than the rest on screen.

#include "common/utils/asset_bundle.h"

#include <QtTest>
#include <cmath>

namespace {

QImage figure(const QString& path) { return AssetBundle::image(path).image.convertToFormat(QImage::Format_ARGB32); }

// Every pixel whose alpha is above zero: what a mask takes as the figure.
QRect alphaBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

} // namespace

class TestFusionAssets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachFigureFillsItsCanvas_data()
    {
        QTest::addColumn<QString>("path");
        // The filled and the outline pictures of the outline-cue game, the two
        // silhouettes of the apple-banana game, the animals of the rotating pairs.
        for (const char* path :
             {"assets/res/icon_ball_fill.png", "assets/res/img_apple_fill.png", "assets/res/img_banana_fill.png",
              "assets/res/img_fish_f.png", "assets/res/img_star_f.png", "assets/bound/img_cloud.png",
              "assets/bound/img_rhombus.png", "assets/bound/img_square.png", "assets/bound/img_star2.png",
              "assets/res/img_apple.png", "assets/res/img_bird_f.png", "assets/res/img_cow_f.png",
              "assets/res/img_monkey_f.png", "assets/res/img_sheep_f.png"})
            QTest::newRow(path) << QString::fromLatin1(path);
    }
    void eachFigureFillsItsCanvas()
    {
        QFETCH(QString, path);
        const QImage image = figure(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.width(), image.height());
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        const QRect box = alphaBox(image);
        const double side = image.width();
        const QString size = QStringLiteral("%1×%2 of %3").arg(box.width()).arg(box.height()).arg(image.width());
        // The longer side spans what the drawn figures span, 85 % to 94 % of the canvas,
        QVERIFY2(std::max(box.width(), box.height()) >= 0.85 * side, qPrintable(size));
        QVERIFY2(std::max(box.width(), box.height()) <= 0.94 * side, qPrintable(size));
        // and the figure sits in the middle.
        const QString centre = QStringLiteral("centre %1,%2").arg(box.center().x()).arg(box.center().y());
        QVERIFY2(std::abs(box.center().x() - side / 2) <= 0.03 * side, qPrintable(centre));
        QVERIFY2(std::abs(box.center().y() - side / 2) <= 0.03 * side, qPrintable(centre));
    }
};

QTEST_GUILESS_MAIN(TestFusionAssets)
#include "test_fusion_assets.moc"
