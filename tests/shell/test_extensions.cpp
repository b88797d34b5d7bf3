/*
 * Tests small helpers: time formatting as minutes and seconds, cleaning of toast text and showing
 * it on a LoadingOverlay's toasts, rounding a double to a number of places, and a Gaussian blur.
 * The toast tests register the overlay with setRoot before calling toast() and clear it with
 * setRoot(nullptr) afterwards, since StringExt::toast is checked on whichever overlay is
 * registered. Expiry is driven by a clock the test replaces, so time moves only when `now` is
 * changed.
 */
#include "common/extensions/double_ext.h"
#include "common/extensions/int_ext.h"
#include "common/extensions/string_ext.h"
#include "common/utils/image_blur.h"
#include "common/widget/loading_overlay.h"
#include "common/widget/toast_overlay.h"

#include <QtTest>

class TestExtensions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void minutesAndSeconds_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "00:00";
        // Negative input shows 00:00, 754 s is 12 minutes and 34 s, and minutes are not capped at
        // two digits, so 6000 s shows 100:00.
        QTest::newRow("negative") << -5 << "00:00";
        QTest::newRow("59 s") << 59 << "00:59";
        QTest::newRow("one minute") << 60 << "01:00";
        QTest::newRow("daily limit") << 1200 << "20:00";
        QTest::newRow("past 99 minutes") << 6000 << "100:00";
        QTest::newRow("odd") << 754 << "12:34";
    }
    void minutesAndSeconds()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(IntExt::toMMSSString(seconds), text);
    }

    void toastText_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shown");
        // Every Exception: is removed, not only a leading one, and the result is trimmed. When the
        // text is left empty, no toast is shown.
        QTest::newRow("exception prefix") << "Exception: 网络错误 " << "网络错误";
        QTest::newRow("exception alone") << "Exception:" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("blank") << "   " << "";
        QTest::newRow("every occurrence") << "Exception:a Exception:b" << "a b";
        QTest::newRow("plain") << "保存成功" << "保存成功";
    }
    void toastText()
    {
        QFETCH(QString, input);
        QFETCH(QString, shown);
        QCOMPARE(StringExt::toastText(input), shown);

        LoadingOverlay overlay;
        LoadingOverlay::setRoot(&overlay);
        StringExt::toast(input);
        QCOMPARE(overlay.toasts()->shownTexts(), shown.isEmpty() ? QStringList() : QStringList{shown});
        LoadingOverlay::setRoot(nullptr);
    }

    void overlayToastReplacesTheOneShownAndExpiresAfterTwoSeconds()
    {
        LoadingOverlay overlay;
        LoadingOverlay::setRoot(&overlay);
        qint64 now = 1000;
        overlay.toasts()->setClock([&] { return now; });
        // The second toast replaces the first, and its two seconds run from 1500: at 3499 it is
        // still shown, and at 3500 it is gone.
        StringExt::toast(QStringLiteral("第一条"));
        now += 500;
        StringExt::toast(QStringLiteral("第二条"));
        QCOMPARE(overlay.toasts()->shownTexts(), QStringList{QStringLiteral("第二条")});
        now += 1999;
        QCOMPARE(overlay.toasts()->shownTexts().size(), 1);
        now += 1;
        QVERIFY(overlay.toasts()->shownTexts().isEmpty());
        LoadingOverlay::setRoot(nullptr);
    }

    void limitAfterPoint_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("places");
        QTest::addColumn<double>("expected");
        // 12 / 10.0 and 0.1 * 3 are not exactly 1.2 and 0.3 in binary, so rounding must land on
        // the very double the literal parses to.
        QTest::newRow("12 / 10") << 12 / 10.0 << 1 << 1.2;
        QTest::newRow("2.0") << 2.0 << 1 << 2.0;
        QTest::newRow("0.1 * 3") << 0.1 * 3 << 1 << 0.3;
        QTest::newRow("two places") << 3.14159 << 2 << 3.14;
    }
    void limitAfterPoint()
    {
        QFETCH(double, value);
        QFETCH(int, places);
        QFETCH(double, expected);
        // Exactly the double the text parses to, not merely close to it.
        QVERIFY(DoubleExt::limitAfterPoint(value, places) == expected);
    }

    void blurSpreadsAnEdgeAndKeepsFlatAreas()
    {
        // White on the left, black from x = 20. With radius 2, pixels far from the edge keep their
        // value, pixel 19 beside the edge mixes to between 100 and 230, and alpha stays 255 even
        // on the top row, so the border does not blend with transparency.
        QImage image(40, 10, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        for (int y = 0; y < 10; ++y)
            for (int x = 20; x < 40; ++x)
                image.setPixel(x, y, qRgb(0, 0, 0));
        const QImage blurred = gaussianBlurred(image, 2);
        QCOMPARE(qRed(blurred.pixel(2, 5)), 255); // far from the edge, and at the border
        QCOMPARE(qRed(blurred.pixel(37, 5)), 0);
        const int nearEdge = qRed(blurred.pixel(19, 5));
        QVERIFY2(nearEdge > 100 && nearEdge < 230, qPrintable(QString::number(nearEdge)));
        QCOMPARE(qAlpha(blurred.pixel(19, 0)), 255);
    }
};

QTEST_MAIN(TestExtensions)
#include "test_extensions.moc"
