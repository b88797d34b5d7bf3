// Mouse events go through the window, hit-tested and grabbed as real ones are.
#define QTEST_QPA_MOUSE_HANDLING
#include "common/extensions/widget_ext.h"
#include "common/widget/backdrop_blur.h"
#include "common/widget/bl_view.h"
#include "common/widget/click_view.h"
#include "common/widget/common_widget.h"
#include "support/hang_guard.h"
#include "support/view_finder.h"
#include "widgets/dialog_container.h"
#include "widgets/left_bar.h"

#include <QPainter>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A plain widget filled with one colour, to see what a container does to its child.
class Solid : public QWidget {
public:
    // A fixed size keeps layouts and containers from stretching it, so pixel positions in the
    // tests are exact.
    Solid(QColor colour, QSize size) : colour_(colour) { setFixedSize(size); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour_); }

private:
    QColor colour_;
};

// A picture with a sharp vertical edge: white left half, black right half.
class Edge : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        // The black half starts at width / 2 and takes the rest, so an odd width such as 201 gives
        // 100 white and 101 black columns.
        painter.fillRect(QRect(width() / 2, 0, width() - width() / 2, height()), Qt::black);
    }
};

// The widget as it paints itself (effects included), without any window background.
QImage renderAlone(QWidget* widget)
{
    // Premultiplied ARGB cleared to transparent, so any pixel the widget leaves unpainted reads
    // alpha 0, which the tests use to spot cut corners.
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Empty offset and region render the whole widget at the image origin; DrawChildren without
    // DrawWindowBackground keeps the window background out.
    widget->render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

BLTextView* tappableButton(int* taps)
{
    // taps is captured by pointer, so the counter must outlive the button; the tests keep it on
    // the stack beside the window.
    return new BLTextView({.text = QStringLiteral("确认"),
                           .bgColor = QColor(0xF8, 0x92, 0x27),
                           .radius = 16,
                           .width = 120,
                           .height = 40,
                           .onTap = [taps] { ++*taps; }});
}

} // namespace

class TestSharedViews : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clickViewShrinksWhilePressed()
    {
        int taps = 0;
        QWidget window;
        auto* button = tappableButton(&taps);
        (new QVBoxLayout(&window))->addWidget(button);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The ClickView that gives the button its press feedback; it is null for a view with no
        // onTap.
        ClickView* click = button->clickView();
        QVERIFY(click);
        const QPoint centre = click->rect().center();

        QTest::mousePress(click, Qt::LeftButton, {}, centre);
        // The target changes on press while the scale animation is still pending.
        QCOMPARE(click->targetScale(), 0.95);
        // Jumping the animation to its end makes scale() and the rendered image show the pressed
        // size.
        click->finishScaleAnimation();
        QCOMPARE(click->scale(), 0.95);
        // Shrunk about its centre: the box's corner region is now empty.
        const QImage pressed = renderAlone(click);
        QCOMPARE(qAlpha(pressed.pixel(click->width() / 2, 1)), 0);

        QTest::mouseRelease(click, Qt::LeftButton, {}, centre);
        QCOMPARE(click->targetScale(), 1.0);
        // A release still inside counts as one tap and restores the target to 1.0.
        QCOMPARE(taps, 1);
    }

    void clickViewRestoresWhenThePointerSlidesOff_data()
    {
        QTest::addColumn<QPoint>("move");
        QTest::addColumn<double>("scale");
        // Rows put the slide-off limit between 8 and 9 px on either axis: (8, -8) keeps the press,
        // 9 px right or up restores the scale.
        QTest::newRow("within the square") << QPoint(8, -8) << 0.95;
        QTest::newRow("9 px right") << QPoint(9, 0) << 1.0;
        QTest::newRow("9 px up") << QPoint(0, -9) << 1.0;
    }
    void clickViewRestoresWhenThePointerSlidesOff()
    {
        QFETCH(QPoint, move);
        QFETCH(double, scale);
        int taps = 0;
        QWidget window;
        auto* button = tappableButton(&taps);
        (new QVBoxLayout(&window))->addWidget(button);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ClickView* click = button->clickView();
        const QPoint centre = click->rect().center();
        QTest::mousePress(click, Qt::LeftButton, {}, centre);
        QTest::mouseMove(click, centre + move);
        QCOMPARE(click->targetScale(), scale);
        // Once restored it stays so, even back over the press point.
        QTest::mouseMove(click, centre);
        QCOMPARE(click->targetScale(), scale);
        QTest::mouseRelease(click, Qt::LeftButton, {}, centre);
        // Release always restores full size, whether or not the pointer slid off.
        QCOMPARE(click->targetScale(), 1.0);
    }

    void textViewWithoutOnTapIsNotTappable()
    {
        QWidget window;
        auto* label = new BLTextView({.text = QStringLiteral("1.0"), .width = 72, .height = 40});
        (new QVBoxLayout(&window))->addWidget(label);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Without onTap no ClickView is created at all; the press and release after it show the
        // view takes mouse events with no tap handler.
        QVERIFY(!label->isTappable());
        QVERIFY(!label->clickView());
        QVERIFY(label->findChildren<ClickView*>().isEmpty());
        QTest::mousePress(label, Qt::LeftButton);
        QTest::mouseRelease(label, Qt::LeftButton);
    }

    void containerClipsItsChildInsideTheBorder_data()
    {
        QTest::addColumn<double>("border");
        QTest::addColumn<double>("clipRadius");
        // The child's clip radius is the corner radius minus the border: 16 - 0 = 16, 16 - 2 = 14.
        QTest::newRow("no border") << 0.0 << 16.0;
        QTest::newRow("border 2") << 2.0 << 14.0;
    }
    void containerClipsItsChildInsideTheBorder()
    {
        QFETCH(double, border);
        QFETCH(double, clipRadius);
        BLContainer container({.color = Qt::white,
                               .radius = 16,
                               .borderWidth = border,
                               .child = new Solid(Qt::red, QSize(80, 80))});
        QCOMPARE(container.childClipRadius(), clipRadius);
        container.resize(container.sizeHint());
        container.show();
        QVERIFY(QTest::qWaitForWindowExposed(&container));
        const QImage image = renderAlone(&container);
        const int b = int(border);
        // The child's own corner is cut away; its middle and its edge middles are not.
        QVERIFY(QColor(image.pixel(b + 1, b + 1)) != QColor(Qt::red));
        QCOMPARE(QColor(image.pixel(image.width() / 2, image.height() / 2)), QColor(Qt::red));
        QCOMPARE(QColor(image.pixel(b + 1, image.height() / 2)), QColor(Qt::red));
        if (border > 0)
            QCOMPARE(QColor(image.pixel(0, image.height() / 2)), BLContainer::kBorderColor);
    }

    // A press feedback nested in a container's rounded clip: both are graphics
    // effects. Checked as the window shows it and as the widget renders itself.
    void clickViewInsideAContainerDrawsInPlace_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("at the origin") << QPoint(0, 0);
        QTest::newRow("inside") << QPoint(37, 21);
        QTest::newRow("far inside") << QPoint(150, 96);
    }
    void clickViewInsideAContainerDrawsInPlace()
    {
        QFETCH(QPoint, at);
        QWidget window;
        window.resize(400, 300);
        window.setAutoFillBackground(true);
        window.setPalette(QPalette(Qt::white));
        auto* inner = new QWidget;
        inner->setFixedSize(240, 160);
        const QSize button(40, 30);
        int taps = 0;
        // Wraps the solid in a press-feedback view and returns the wrapper, later cast to
        // ClickView.
        auto* click = WidgetOnTapExtensions::click(new Solid(Qt::red, button), [&taps] { ++taps; });
        click->setParent(inner);
        click->setGeometry(QRect(at, button));
        // The padding of 8 puts the inner widget at (8, 8) in the container, hence inContainer
        // below.
        auto* container = new BLContainer({.color = Qt::white, .radius = 16, .padding = QMargins(8, 8, 8, 8),
                                           .child = inner},
                                          &window);
        container->setGeometry(QRect(QPoint(25, 15), container->sizeHint()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // grabWindow can return a null pixmap until the window has been drawn; retry up to the
        // hang-guard timeout before reading pixels.
        QTRY_VERIFY_WITH_TIMEOUT(!window.screen()->grabWindow(window.winId()).isNull(), kittest::kHangGuardMs);

        const QPoint inContainer = QPoint(8, 8) + at;
        const auto check = [&](const QImage& image, QPoint origin, const char* view) {
            // Logical points are scaled by the image's device pixel ratio, so the same checks hold
            // on high-density screens.
            const double dpr = image.devicePixelRatio();
            const auto colourAt = [&](QPoint p) { return QColor(image.pixel((QPointF(p) * dpr).toPoint())); };
            const QPoint topLeft = origin + inContainer;
            // Away from the button's top-left corner, which the container's rounding may cut.
            for (const QPoint inside : {QPoint(20, 3), QPoint(3, 15), QPoint(36, 26), QPoint(20, 15)})
                QVERIFY2(colourAt(topLeft + inside) == QColor(Qt::red), view);
            // Points 3 px past each edge of the 40x30 button (x -3 and 43, y -3 and 33) must not
            // be red, so the button is drawn neither shifted nor enlarged.
            for (const QPoint outside : {QPoint(-3, 15), QPoint(43, 15), QPoint(20, -3), QPoint(20, 33)})
                QVERIFY2(colourAt(topLeft + outside) != QColor(Qt::red), view);
        };
        // The window grab is offset by the container's position; the standalone render starts at
        // the container's own origin.
        check(window.screen()->grabWindow(window.winId()).toImage(), container->pos(), "window");
        check(renderAlone(container), QPoint(), "render");

        // Held down, shrunk to 95 % about its centre: still in its place.
        const QPoint centre = container->pos() + inContainer + QPoint(20, 15);
        QTest::mousePress(&window, Qt::LeftButton, {}, centre);
        auto* feedback = qobject_cast<ClickView*>(click);
        QVERIFY(feedback);
        feedback->finishScaleAnimation();
        // At 95 % the 40x30 button loses 40 × 0.05 / 2 = 1 px at each side and 0.75 px at top and
        // bottom, so the check points 3 px in still fall on red.
        QCOMPARE(feedback->scale(), ClickView::kPressedScale);
        // Its top row is now only partly covered.
        QTRY_VERIFY_WITH_TIMEOUT(
            QColor(window.screen()->grabWindow(window.winId()).toImage().pixel(centre - QPoint(0, 15))) !=
                QColor(Qt::red),
            kittest::kHangGuardMs);
        check(window.screen()->grabWindow(window.winId()).toImage(), container->pos(), "window, pressed");
        check(renderAlone(container), QPoint(), "render, pressed");
        QTest::mouseRelease(&window, Qt::LeftButton, {}, centre);
        QCOMPARE(taps, 1);
    }

    void strokeTextIsWhiteOnABlackOutline()
    {
        StrokeText* text = strokeText(QStringLiteral("Lumtavi"), {.fontSize = 32, .strokeWidth = 6});
        // strokeText hands back a raw pointer; the unique_ptr deletes it at the end of the test.
        std::unique_ptr<StrokeText> owner(text);
        text->resize(text->sizeHint());
        const QImage image = renderAlone(text);
        int white = 0, black = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                // Anti-aliased pixels below alpha 250 are skipped, so only solid fill and solid
                // outline are counted.
                if (qAlpha(p) < 250)
                    continue;
                if (qRed(p) > 245 && qGreen(p) > 245 && qBlue(p) > 245)
                    ++white;
                else if (qRed(p) < 10 && qGreen(p) < 10 && qBlue(p) < 10)
                    ++black;
            }
        }
        // Over 100 of each shows both the white fill and the black outline were drawn.
        QVERIFY2(white > 100 && black > 100, qPrintable(QStringLiteral("%1 white, %2 black").arg(white).arg(black)));
        // The outline fits inside the box: the border rows stay transparent.
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(qAlpha(image.pixel(x, 0)), 0);

        // Drawn once and kept, but drawn anew for a new text.
        StrokeText other(QStringLiteral("Korvexa"), text->style());
        // Same size, style and text as text after setText, so the two renders must be identical.
        other.resize(text->size());
        text->setText(other.text());
        QCOMPARE(renderAlone(text), renderAlone(&other));
        // Differing from the first render proves the kept image was redrawn for the new text.
        QVERIFY(renderAlone(text) != image);
    }

    void dialogCardHasItsFrameAndWidth()
    {
        DialogContainer card(QStringLiteral("提示"), {new Solid(Qt::blue, QSize(180, 60))});
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        // The content width plus 16 + 4 on each side: 180 + 40 = 220.
        QCOMPARE(card.width(), 180 + 2 * (16 + 4));
        const QImage image = renderAlone(&card);
        // Column 1 at mid-height lies in the frame, drawn in this yellow.
        QCOMPARE(QColor(image.pixel(1, card.height() / 2)), QColor(0xFF, 0xCF, 0x06)); // border
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);                                       // rounded corner
        const QColor top = image.pixel(card.width() / 2, 6);
        const QColor bottom = image.pixel(card.width() / 2, card.height() - 6);
        QVERIFY(top.blue() < 0xE0 && bottom.blue() > 0xF0); // pale yellow down to white
    }

    void leftBarKeepsToTheLeftEdgeOverTheFullHeight()
    {
        QWidget screen;
        screen.resize(640, 360);
        auto* child = new Solid(Qt::red, QSize(60, 100));
        auto* bar = new LeftBar(child, &screen);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        // The bar sits 16 px from the left, as wide as its 60-px child and as tall as the screen.
        QCOMPARE(bar->geometry(), QRect(16, 0, 60, 360));
        // The 100-px child centred in 360 spans rows 130 to 229; QRect::center() rounds down to
        // (130 + 229) / 2 = 179.
        QCOMPARE(child->geometry().center().y(), 180 - 1);
        screen.resize(800, 500);
        // The bar follows the parent's resize to the new full height.
        QCOMPARE(bar->geometry(), QRect(16, 0, 60, 500));
    }

    void blurBackgroundBlursWhatLiesBeneath()
    {
        QWidget window;
        window.resize(200, 100);
        auto* picture = new Edge;
        picture->setParent(&window);
        picture->setGeometry(window.rect());
        auto* overlay = new QWidget(&window);
        overlay->setGeometry(window.rect());
        auto* content = new QWidget;
        content->setFixedSize(60, 40);
        // The returned view blurs what lies beneath it with radius 4; it is placed at (70, 30),
        // size 60x40.
        QWidget* blur = WidgetOnTapExtensions::blurBackground(content, 4);
        blur->setParent(overlay);
        blur->setGeometry(70, 30, 60, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QImage backdrop = static_cast<BackdropBlur*>(blur)->blurredBackdrop();
        // The backdrop is kept in device pixels, so its size is the logical size times the ratio.
        QCOMPARE(backdrop.size(), QSize(60, 40) * blur->devicePixelRatioF());
        const double dpr = backdrop.devicePixelRatio();
        const auto redAt = [&](int x) { return qRed(backdrop.pixel(int(x * dpr), int(20 * dpr))); };
        // The edge of the picture lies at x = 100, 30 px into the view: softened there,
        // unchanged far from it, and nothing of the view itself was drawn into it.
        QVERIFY(redAt(0) > 245);
        QVERIFY(redAt(59) < 10);
        QVERIFY2(redAt(28) > 40 && redAt(28) < 220, qPrintable(QString::number(redAt(28))));
        QVERIFY(redAt(31) > 30 && redAt(31) < 215);

        // The blur is kept between paints, but never once what lies beneath changed.
        QCOMPARE(static_cast<BackdropBlur*>(blur)->blurredBackdrop(), backdrop);
        // The picture's edge moves from x 100 to 160, past the view's right side at 130, so the
        // view's last column now sees white.
        picture->move(60, 0);
        const QImage moved = static_cast<BackdropBlur*>(blur)->blurredBackdrop();
        QVERIFY(qRed(moved.pixel(int(59 * dpr), int(20 * dpr))) > 245);
    }
};

QTEST_MAIN(TestSharedViews)
#include "test_shared_views.moc"
