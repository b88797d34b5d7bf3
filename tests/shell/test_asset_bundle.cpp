/*
 * Tests AssetBundle, which reads bundled files by relative path. The generated pictures must
 * decode to premultiplied ARGB: the three covers exactly 2:1, and the background at least 1366 x
 * 768. Paths that could leave the bundle must be refused both by isSafeRelativePath and by
 * bytes(). A missing asset gives a null image with an error that names the path, and an empty
 * optional from text().
 */
#include "common/utils/asset_bundle.h"

#include <QtTest>

class TestAssetBundle : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void generatedPicturesDecode_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("twoToOne");
        QTest::newRow("background") << "assets/img_bg.webp" << false;
        QTest::newRow("fine stimulation") << "assets/cover_ste.webp" << true;
        QTest::newRow("binocular") << "assets/cover_sv.webp" << true;
        QTest::newRow("visual skills") << "assets/cover_mfbf.webp" << true;
    }

    void generatedPicturesDecode()
    {
        QFETCH(QString, path);
        QFETCH(bool, twoToOne);
        const auto decoded = AssetBundle::image(path);
        QVERIFY2(!decoded.image.isNull(), qPrintable(decoded.error));
        QCOMPARE(decoded.image.format(), QImage::Format_ARGB32_Premultiplied);
        if (twoToOne)
            QCOMPARE(decoded.image.width(), 2 * decoded.image.height());
        else
            QVERIFY(decoded.image.width() >= 1366 && decoded.image.height() >= 768);
    }

    void coversAreDistinct()
    {
        const QImage a = AssetBundle::image("assets/cover_ste.webp").image;
        const QImage b = AssetBundle::image("assets/cover_sv.webp").image;
        const QImage c = AssetBundle::image("assets/cover_mfbf.webp").image;
        QVERIFY(a != b && b != c && a != c);
    }

    void pathsLeavingTheBundleAreRefused_data()
    {
        QTest::addColumn<QString>("path");
        // Refused inputs include parent steps, at the start or inside the path, an absolute path,
        // backslash separators and the empty path.
        QTest::newRow("parent") << "../CMakeCache.txt";
        QTest::newRow("inner parent") << "assets/../../CMakeCache.txt";
        QTest::newRow("absolute") << "/etc/passwd";
        QTest::newRow("backslash") << "assets\\..\\x";
        QTest::newRow("empty") << "";
    }

    void pathsLeavingTheBundleAreRefused()
    {
        QFETCH(QString, path);
        QVERIFY(!AssetBundle::isSafeRelativePath(path));
        QVERIFY(!AssetBundle::bytes(path).has_value());
    }

    void missingAssetReportsAnError()
    {
        const auto decoded = AssetBundle::image("assets/none.webp");
        QVERIFY(decoded.image.isNull());
        QVERIFY(decoded.error.contains("assets/none.webp"));
        QVERIFY(!AssetBundle::text("assets/none.txt").has_value());
    }
};

// QTEST_GUILESS_MAIN is enough, since images are decoded into QImage without any window.
QTEST_GUILESS_MAIN(TestAssetBundle)
#include "test_asset_bundle.moc"
