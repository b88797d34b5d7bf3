/*
 * Tests the toast overlay. ToastHost takes an injected clock, so opacity and expiry are checked at
 * chosen instants without waiting: each toast fades in, stays and fades out on a fixed timeline,
 * and a new toast does not push aside one already shown. A full MyApp then shows that a toast is
 * painted above a modal dialog, by sampling one pixel of the grabbed window.
 */
#include "common/widget/loading_overlay.h"
#include "common/widget/navigator.h"
#include "common/widget/toast_overlay.h"
#include "my_app.h"

#include <QPainter>
#include <QtTest>

namespace {
// A fixed-size all-white dialog body, so the pixel under the toast has a known colour before the
// toast appears.
class WhiteCard : public QWidget {
public:
    WhiteCard() { setFixedSize(300, 200); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::white); }
};
} // namespace

class TestToasts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hostToastFadesInStaysAndFadesOut_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<double>("opacity");
        QTest::newRow("appearing") << 0 << 0.0;
        // The rows trace a 250 ms linear fade-in, full opacity until 2050 ms and a 250 ms
        // fade-out: 125 ms in gives 0.5, and at 2300 ms the toast is gone.
        QTest::newRow("half faded in") << 125 << 0.5;
        QTest::newRow("shown") << 250 << 1.0;
        QTest::newRow("still shown") << 2050 << 1.0;
        QTest::newRow("half faded out") << 2175 << 0.5;
        QTest::newRow("gone") << 2300 << 0.0;
    }
    void hostToastFadesInStaysAndFadesOut()
    {
        QFETCH(int, age);
        QFETCH(double, opacity);
        ToastHost host;
        qint64 now = 10'000;
        // The lambda reads `now` by reference, so moving `now` moves the host's time.
        host.setClock([&] { return now; });
        host.showToast(QStringLiteral("重置完成"));
        now += age;
        QCOMPARE(host.opacityAt(0), opacity);
        QCOMPARE(host.shownTexts().size(), age < 2300 ? 1 : 0);
    }

    void newHostToastLeavesTheShownOneInPlace()
    {
        ToastHost host;
        qint64 now = 0;
        host.setClock([&] { return now; });
        host.showToast(QStringLiteral("第一条"));
        now = 1000;
        host.showToast(QStringLiteral("第二条"));
        QCOMPARE(host.shownTexts(), (QStringList{QStringLiteral("第一条"), QStringLiteral("第二条")}));
        now = 2400;
        // At 2400 the first toast, shown at 0, is past its 2300 ms, while the second, shown at
        // 1000, is not.
        host.expire();
        QCOMPARE(host.shownTexts(), QStringList{QStringLiteral("第二条")});
    }

    void toastIsDrawnAboveADialog()
    {
        MyApp app;
        app.resize(800, 480);
        app.show();
        QVERIFY(QTest::qWaitForWindowExposed(&app));
        // The static roots are this app's own host and overlay, so ToastHost::show below reaches
        // this window.
        QCOMPARE(ToastHost::root(), app.toastHost());
        QCOMPARE(LoadingOverlay::root(), app.loadingOverlay());
        app.navigator()->showDialog(new WhiteCard, {.barrierDismissible = false});

        const QPoint centre = app.rect().center();
        const QFontMetrics metrics(app.toastHost()->font());
        // In the toast's top padding, above its text, where the dialog is white.
        const QPoint probe(centre.x(), centre.y() - metrics.height() / 2 - 3);
        // Before any toast this pixel is white, which proves the dialog covers it.
        QCOMPARE(QColor(app.grab().toImage().pixel(probe)), QColor(Qt::white));

        qint64 now = 0;
        app.toastHost()->setClock([&] { return now; });
        ToastHost::show(QStringLiteral("重置完成"));
        now = 1000;
        // grab() returns device pixels, so the probe is scaled by the device pixel ratio.
        const QColor shown = app.grab().toImage().pixel(probe * app.devicePixelRatioF());
        // Every channel under 50 means the toast's dark background now covers the white card.
        QVERIFY2(shown.red() < 50 && shown.green() < 50 && shown.blue() < 50, qPrintable(shown.name()));
    }
};

QTEST_MAIN(TestToasts)
#include "test_toasts.moc"
