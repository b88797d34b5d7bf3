/*
 * Tests the drifting background shapes: how one AnimatedShape's opacity follows from time, the
 * ShapeField steps that mark two to four shapes at each half second and replace them half a second
 * later, and the painting. Time is always passed in as milliseconds, by argument or through a
 * clock lambda the view is built with, and every QRandomGenerator is seeded, so each run draws the
 * same shapes. The last test renders the widget and compares it with paintShapes filling the same
 * field directly, so the view's per-shape pictures must match plain fills at any stage of a fade.
 */
#include "support/hang_guard.h"
#include "widgets/animated_background.h"

#include <QPainter>
#include <QtTest>
#include <algorithm>

namespace {

// Counts the frame ticks a widget is handed.
class TickCounter : public QObject {
public:
    int ticks = 0;
    // Returning false lets every timer event still reach the widget and drive its frame; only
    // QEvent::Timer is counted, so paints and resizes do not raise the count.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            ++ticks;
        return false;
    }
};

} // namespace

class TestAnimatedBackground : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Fade-in is linear over 500 ms from creation: at an age of 250 ms the opacity is 250 / 500 =
    // 0.5, and it stays 1.0 from 500 ms on.
    void newShapeFadesIn_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<double>("opacity");
        QTest::newRow("created") << 0 << 0.0;
        QTest::newRow("250 ms") << 250 << 0.5;
        QTest::newRow("500 ms") << 500 << 1.0;
        QTest::newRow("later") << 5000 << 1.0;
    }
    void newShapeFadesIn()
    {
        QFETCH(int, age);
        QFETCH(double, opacity);
        // A fixed seed gives the same shape each run; it is created at 1000, so its opacity is
        // read at 1000 + age.
        QRandomGenerator rng(1);
        const AnimatedShape shape = AnimatedShape::random(rng, 1000);
        QCOMPARE(shape.opacity(1000 + age), opacity);
        // Size is drawn from 30 up to but not including 80, and the colour's alpha is always 38 of
        // 255, about 15 %, which keeps the shapes faint.
        QVERIFY(shape.size >= 30 && shape.size < 80);
        QCOMPARE(shape.color.alpha(), 38);
    }

    void chosenShapeFadesOutAndAYoungOneFinishesFadingInFirst()
    {
        AnimatedShape shape;
        shape.createdAt = 0;
        shape.fading = true;
        // A fade-out also takes 500 ms: 1.0 at the fade start of 1000, 0.5 at 1250 and 0.0 at
        // 1500.
        shape.fadeStartedAt = 1000;
        QCOMPARE(shape.opacity(1000), 1.0);
        QCOMPARE(shape.opacity(1250), 0.5);
        QCOMPARE(shape.opacity(1500), 0.0);

        AnimatedShape young;
        young.createdAt = 1000;
        young.fading = true;
        // Until 500 ms after creation the fade-in ramp applies even though fading is set: at 1400
        // it gives 400 / 500 = 0.8. From 1500 the fade-out ramp from 1200 applies: 1 − 300 / 500 =
        // 0.4.
        young.fadeStartedAt = 1200;
        QCOMPARE(young.opacity(1400), 0.8); // still fading in
        QCOMPARE(young.opacity(1500), 0.4); // then at its fade-out value
    }

    void everyStepReplacesTwoToFourShapesHalfASecondLater()
    {
        // Built at time 0 with seed 42, the field starts with kCount shapes; no step is due before
        // 500, so advance(499) marks nothing.
        ShapeField field(0, QRandomGenerator(42));
        QCOMPARE(int(field.shapes().size()), ShapeField::kCount);
        field.advance(499);
        QCOMPARE(field.pendingReplacements(), 0);

        // At 500 two to four indices are drawn. A repeated index marks its shape only once, so
        // fewer shapes may be fading than were picked, and each one that is fading records 500 as
        // its fade start.
        field.advance(500);
        const int picks = field.pendingReplacements();
        QVERIFY(picks >= 2 && picks <= 4);
        int fading = 0;
        for (const AnimatedShape& shape : field.shapes()) {
            if (shape.fading) {
                ++fading;
                QCOMPARE(*shape.fadeStartedAt, qint64(500));
            }
        }
        QVERIFY(fading >= 1 && fading <= picks); // an index may be drawn twice

        // pendingReplacements counts the draws, repeats included, so it still equals picks at 999.
        // At 1000 each fading shape is replaced by one created at 1000, and the next step picks
        // anew.
        field.advance(999);
        QCOMPARE(field.pendingReplacements(), picks);
        field.advance(1000);
        // The step's replacements ran, then the next step chose anew.
        int replaced = 0;
        for (const AnimatedShape& shape : field.shapes())
            replaced += shape.createdAt == 1000 ? 1 : 0;
        // The number replaced equals the number of distinct fading shapes, not the number of
        // picks, because an index drawn twice is replaced once.
        QCOMPARE(replaced, fading);
        QVERIFY(field.pendingReplacements() >= 2 && field.pendingReplacements() <= 4);
        QCOMPARE(int(field.shapes().size()), ShapeField::kCount);
    }

    // A minute of 16 ms frames never changes the shape count, and no more than 8 picks are ever
    // pending, which is two steps of four.
    void listStaysTwentyOverAMinute()
    {
        ShapeField field(0, QRandomGenerator(7));
        for (qint64 t = 0; t <= 60'000; t += 16) {
            field.advance(t);
            QCOMPARE(int(field.shapes().size()), ShapeField::kCount);
        }
        QVERIFY(field.pendingReplacements() <= 8);
    }

    void paintsFaintShapes()
    {
        // A square of size 20 at the centre of a white 100 x 100 image, drawn at 250 ms so its
        // opacity is 0.5. The effective alpha is 38 / 255 × 0.5 ≈ 0.075, so green falls by about
        // 0.075 × (255 − 0x43) ≈ 14, to about 241, while red stays near 255. The pixel at (20, 20)
        // must stay pure white.
        AnimatedShape square;
        square.x = 0.5;
        square.y = 0.5;
        square.size = 20;
        square.color = QColor(0xF4, 0x43, 0x36, 38);
        square.shape = ShapeType::square;
        square.createdAt = 0;
        QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        paintShapes(painter, image.size(), {square}, 250); // half faded in
        painter.end();
        const QColor centre = image.pixel(50, 50);
        QVERIFY(centre.red() >= 250 && centre.green() < 250 && centre.green() > 230);
        QCOMPARE(QColor(image.pixel(20, 20)), QColor(Qt::white));
    }

    // The view blits each shape from a picture of its own; it must look like the
    // twenty fills it stands for, at every stage of a fade.
    void viewLooksLikeTheShapesFilledDirectly_data()
    {
        // The times cover the shapes half faded in at 250, all shown at 500, a step's picks fading
        // out at 760, and several rounds of replacement by 2130.
        QTest::addColumn<qint64>("at");
        QTest::newRow("fading in") << qint64(250);
        QTest::newRow("all shown") << qint64(500);
        QTest::newRow("some fading out") << qint64(760);
        QTest::newRow("replaced") << qint64(2130);
    }
    void viewLooksLikeTheShapesFilledDirectly()
    {
        QFETCH(qint64, at);
        qint64 now = 0;
        // The clock lambda reads `now` by reference, so setting it after show() moves the view's
        // time at once, without any real waiting.
        AnimatedBackground view([&now] { return now; }, QRandomGenerator(5));
        view.resize(400, 240);
        view.show();
        TickCounter frames;
        view.installEventFilter(&frames);
        now = at;
        // Two frames, each advancing the shapes to `now`, however long they take to come.
        QTRY_VERIFY_WITH_TIMEOUT(frames.ticks >= 2, kittest::kHangGuardMs);
        QImage drawn(view.size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::white);
        // `drawn` holds the widget's own rendering, and `filled` holds paintShapes drawing the
        // same field's shapes at the same time; both start from white.
        view.render(&drawn, {}, {}, QWidget::RenderFlags());
        QImage filled(view.size(), QImage::Format_ARGB32_Premultiplied);
        filled.fill(Qt::white);
        QPainter painter(&filled);
        paintShapes(painter, view.size(), view.field().shapes(), now);
        painter.end();
        // `worst` is the largest difference in any colour channel at any pixel of the two images.
        int worst = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb a = drawn.pixel(x, y), b = filled.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        // Rounded twice (the picture, then its opacity): a few 255ths at most.
        QVERIFY2(worst <= 4, qPrintable(QString::number(worst)));
        QVERIFY(drawn != QImage(drawn.size(), drawn.format())); // something was drawn
    }
};

// QTEST_MAIN creates a QApplication, which the shown view widget needs.
QTEST_MAIN(TestAnimatedBackground)
#include "test_animated_background.moc"
