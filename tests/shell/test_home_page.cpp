// Mouse events go through the window, hit-tested and grabbed as real ones are.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/widget/navigator.h"
#include "common/widget/toast_overlay.h"
#include "kv/global_kv.h"
#include "pages/game_list_page.h"
#include "pages/home_page.h"
#include "support/hang_guard.h"
#include "support/view_finder.h"
#include "widgets/animated_background.h"
#include "widgets/vision_input_dialog.h"

#include <QtTest>

namespace {

// The home page in a navigator of its own, ready at once, its title taps timed
// by a clock the test moves.
struct Fixture {
    // Members are built in order: the navigator, then its toast host, then `now`, which the
    // HomePage clock lambda reads by reference, so the page's clock is the test's from the start.
    Navigator navigator;
    ToastHost toasts{&navigator};
    qint64 now = 100'000;
    HomePage* home = new HomePage(0, [this] { return now; });
    // Registers `toasts` as root for the fixture's lifetime, undone in the destructor, then waits
    // for the window to be exposed and the page to report ready, up to the hang guard.
    explicit Fixture(QSize size = {1280, 720})
    {
        ToastHost::setRoot(&toasts);
        navigator.resize(size);
        navigator.push(home);
        navigator.show();
        QVERIFY(QTest::qWaitForWindowExposed(&navigator));
        QTRY_VERIFY_WITH_TIMEOUT(home->isReady(), kittest::kHangGuardMs);
    }
    ~Fixture() { ToastHost::setRoot(nullptr); }

    // Without a position, mouseClick clicks the widget's centre. With QTEST_QPA_MOUSE_HANDLING the
    // click is routed through the window, so a widget covered by another one does not get it.
    void tap(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    void tap(const QString& button)
    {
        BLTextView* view = findButton(&navigator, button);
        QVERIFY2(view, qPrintable(button));
        tap(view);
    }
    // Moves the clock by gapMs before each tap, so the page sees taps exactly gapMs apart, however
    // long they really take.
    void tapTitle(int times, int gapMs)
    {
        StrokeText* title = findStrokeText(&navigator, QStringLiteral("Lumtavi"));
        QVERIFY(title);
        for (int i = 0; i < times; ++i) {
            now += gapMs;
            tap(title);
        }
    }
    // Returns null unless the top route is a dialog. shownValue and stepButton dereference it
    // without checking, so call them only while the dialog is open.
    VisionInputDialog* acuityDialog() const
    {
        return navigator.topKind() == Navigator::RouteKind::dialog ? qobject_cast<VisionInputDialog*>(navigator.top())
                                                                   : nullptr;
    }
    QString shownValue(const char* eye) const
    {
        // The label's object name is the eye followed by Value, such as leftValue; if no label is
        // found, the result is an empty string.
        auto* value = acuityDialog()->findChild<BLTextView*>(QString::fromLatin1(eye) + QStringLiteral("Value"));
        return value ? value->text() : QString();
    }
    BLTextView* stepButton(const char* name) const
    {
        return acuityDialog()->findChild<BLTextView*>(QString::fromLatin1(name));
    }
};

} // namespace

class TestHomePage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test, because GlobalKV::instance() keeps its values between tests: both
    // acuities go to -1, the value the first-run test treats as not entered, and both sound
    // switches are turned on.
    void init()
    {
        GlobalKV& kv = GlobalKV::instance();
        kv.leftVision.setValue(-1);
        kv.rightVision.setValue(-1);
        kv.bgmOpen.setValue(true);
        kv.soundOpen.setValue(true);
    }

    void readyScreenShowsItsControls()
    {
        Fixture f;
        for (const char* text : {"开始训练", "设置矫正视力"})
            QVERIFY2(findButton(&f.navigator, QString::fromUtf8(text)), text);
        for (const char* text : {"Lumtavi", "Korvexa", "背景音乐", "训练音效", "关于软件"})
            QVERIFY2(findStrokeText(&f.navigator, QString::fromUtf8(text)), text);
        // The reset button stays hidden until the title has been tapped enough times (see
        // titleTapsShowTheTestButton).
        QVERIFY(!findButton(&f.navigator, QStringLiteral("重置时间（测试）")));
    }

    void pictureCoversTheWholeWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1024x576") << QSize(1024, 576);
        QTest::newRow("1280x720") << QSize(1280, 720);
        QTest::newRow("1366x768") << QSize(1366, 768);
    }

    // Both outer columns show the picture: its sky at the top, its hills over the
    // bottom quarter, never the pale sky near the horizon nor the page's white.
    void pictureCoversTheWholeWindow()
    {
        QFETCH(QSize, size);
        Fixture f(size);
        // The faint shapes wander in every colour; the picture under them is checked.
        f.home->findChild<AnimatedBackground*>()->hide();
        const QImage page = f.navigator.grab().toImage();
        QCOMPARE(page.size(), size);
        // Sky means blue more than 40 above red; hill means green more than 25 above both red and
        // blue. Every row of the bottom quarter is checked in both edge columns, for example rows
        // 540 to 719 at 1280 x 720.
        const auto sky = [](QColor c) { return c.blue() > c.red() + 40; };
        const auto hill = [](QColor c) { return c.green() > c.red() + 25 && c.green() > c.blue() + 25; };
        for (int x : {0, size.width() - 1}) {
            QVERIFY2(sky(page.pixelColor(x, 0)), qPrintable(QStringLiteral("column %1, top").arg(x)));
            for (int y = size.height() * 3 / 4; y < size.height(); ++y) {
                const QColor c = page.pixelColor(x, y);
                QVERIFY2(hill(c), qPrintable(QStringLiteral("column %1, row %2: %3").arg(x).arg(y).arg(c.name())));
            }
        }
    }

    void firstRunAsksForAcuityBeforeTheCatalogue()
    {
        Fixture f;
        // With only one eye entered, the start still counts as a first run: both eyes are set to
        // 10 before the dialog opens, and it shows them as 1.0.
        GlobalKV::instance().leftVision.setValue(12); // only one eye entered
        f.tap(QStringLiteral("开始训练"));
        QCOMPARE(GlobalKV::instance().leftVision.value(), 10);
        QCOMPARE(GlobalKV::instance().rightVision.value(), 10);
        QVERIFY(f.acuityDialog());
        QCOMPARE(f.shownValue("left"), QStringLiteral("1.0"));
        QCOMPARE(f.shownValue("right"), QStringLiteral("1.0"));

        // Neither a barrier tap at (10, 10) nor Escape closes this first-run dialog, which stays
        // at depth 2.
        QTest::mouseClick(&f.navigator, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(f.acuityDialog());
        QCOMPARE(f.navigator.depth(), 2);

        // rightMinus lowers the right eye by one tenth, from 10 to 9. Confirming stores both
        // values and leaves the catalogue page in place of the dialog, so the depth is still 2.
        f.tap(f.stepButton("rightMinus"));
        f.tap(QStringLiteral("确认"));
        QCOMPARE(f.navigator.depth(), 2);
        QCOMPARE(f.navigator.topKind(), Navigator::RouteKind::page);
        QVERIFY(f.navigator.top() != f.home);
        QCOMPARE(GlobalKV::instance().leftVision.value(), 10);
        QCOMPARE(GlobalKV::instance().rightVision.value(), 9);
    }

    void enteredAcuitiesOpenTheCatalogueAtOnce()
    {
        Fixture f;
        // With both acuities entered, even 0.3 and 1.2, the catalogue opens at once and the stored
        // values are left as they were.
        GlobalKV::instance().leftVision.setValue(3);
        GlobalKV::instance().rightVision.setValue(12);
        f.tap(QStringLiteral("开始训练"));
        QCOMPARE(f.navigator.depth(), 2);
        QCOMPARE(f.navigator.topKind(), Navigator::RouteKind::page);
        QCOMPARE(GlobalKV::instance().leftVision.value(), 3);
    }

    void settingsDialogShowsStoredValuesAndBarrierTapStoresNothing()
    {
        Fixture f;
        GlobalKV::instance().leftVision.setValue(3);
        GlobalKV::instance().rightVision.setValue(12);
        f.tap(QStringLiteral("设置矫正视力"));
        QVERIFY(f.acuityDialog());
        // Values are stored in tenths, so 3 shows 0.3 and 12 shows 1.2. The steps change only the
        // dialog's copy, so the barrier tap discards the 0.4 and leaves the stored 3 and 12.
        QCOMPARE(f.shownValue("left"), QStringLiteral("0.3"));
        QCOMPARE(f.shownValue("right"), QStringLiteral("1.2"));
        f.tap(f.stepButton("leftPlus"));
        f.tap(f.stepButton("rightMinus"));
        QCOMPARE(f.shownValue("left"), QStringLiteral("0.4"));
        QTest::mouseClick(&f.navigator, Qt::LeftButton, {}, QPoint(10, 700));
        QCOMPARE(f.navigator.depth(), 1);
        QCOMPARE(GlobalKV::instance().leftVision.value(), 3);
        QCOMPARE(GlobalKV::instance().rightVision.value(), 12);
    }

    void acuityStopsAtItsBounds_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QByteArray>("otherButton");
        QTest::addColumn<QString>("shown");
        // At 20 (2.0) the plus button, and at 1 (0.1) the minus button, is greyed with DDDDDD. Two
        // taps on it leave the value at the bound, and confirming stores it unchanged.
        QTest::newRow("2.0") << 20 << QByteArray("leftPlus") << QByteArray("leftMinus") << "2.0";
        QTest::newRow("0.1") << 1 << QByteArray("leftMinus") << QByteArray("leftPlus") << "0.1";
    }
    void acuityStopsAtItsBounds()
    {
        QFETCH(int, stored);
        QFETCH(QByteArray, button);
        QFETCH(QByteArray, otherButton);
        QFETCH(QString, shown);
        Fixture f;
        GlobalKV::instance().leftVision.setValue(stored);
        GlobalKV::instance().rightVision.setValue(10);
        f.tap(QStringLiteral("设置矫正视力"));
        BLTextView* atBound = f.stepButton(button.constData());
        QCOMPARE(atBound->bgColor(), std::optional<QColor>(QColor(0xDD, 0xDD, 0xDD)));
        QVERIFY(f.stepButton(otherButton.constData())->bgColor() != std::optional<QColor>(QColor(0xDD, 0xDD, 0xDD)));
        f.tap(atBound);
        f.tap(atBound);
        QCOMPARE(f.shownValue("left"), shown);
        f.tap(QStringLiteral("确认"));
        QCOMPARE(GlobalKV::instance().leftVision.value(), stored);
        QCOMPARE(f.navigator.depth(), 1);
    }

    void titleTapsShowTheTestButton_data()
    {
        QTest::addColumn<int>("taps");
        QTest::addColumn<int>("pauseBeforeTap"); // 0 = no pause
        QTest::addColumn<bool>("shown");
        // Taps come 150 ms apart: eleven in a row show the button, ten do not. A 201 ms gap before
        // the 6th tap or before the 11th leaves no run of eleven quick taps, so the button stays
        // hidden.
        QTest::newRow("ten quick taps") << 10 << 0 << false;
        QTest::newRow("eleven quick taps") << 11 << 0 << true;
        QTest::newRow("pause of 201 ms before the 6th") << 11 << 6 << false;
        QTest::newRow("pause before the last") << 11 << 11 << false;
    }
    void titleTapsShowTheTestButton()
    {
        QFETCH(int, taps);
        QFETCH(int, pauseBeforeTap);
        QFETCH(bool, shown);
        Fixture f;
        for (int i = 1; i <= taps; ++i)
            f.tapTitle(1, i == pauseBeforeTap ? 201 : 150);
        QCOMPARE(f.home->isResetTimeShown(), shown);
        QCOMPARE(bool(findButton(&f.navigator, QStringLiteral("重置时间（测试）"))), shown);
        QCOMPARE(f.navigator.depth(), 1); // the title opens nothing
    }

    void resetZeroesTheCountersAndKeepsTheDay()
    {
        Fixture f;
        GlobalKV& kv = GlobalKV::instance();
        // The list has no type4 or type5 counter; those categories are counted in type3Time.
        for (KVInt* counter : {&kv.type1Time, &kv.type2Time, &kv.type3Time, &kv.type6Time, &kv.type7Time, &kv.type8Time})
            counter->setValue(1200);
        kv.lastTrainDay.setValue(QStringLiteral("2025-3-7"));
        // Eleven taps 10 ms apart reveal the reset button. Tapping it must zero every counter,
        // keep lastTrainDay and show exactly one toast.
        f.tapTitle(11, 10);
        f.tap(QStringLiteral("重置时间（测试）"));
        for (KVInt* counter : {&kv.type1Time, &kv.type2Time, &kv.type3Time, &kv.type6Time, &kv.type7Time, &kv.type8Time})
            QCOMPARE(counter->value(), 0);
        QCOMPARE(kv.lastTrainDay.value(), QStringLiteral("2025-3-7"));
        QCOMPARE(f.toasts.shownTexts(), QStringList{QStringLiteral("重置完成")});
    }

    void switchesStoreTheirSettings()
    {
        Fixture f;
        auto* music = f.navigator.findChild<QWidget*>(QStringLiteral("bgmSwitch"));
        auto* effects = f.navigator.findChild<QWidget*>(QStringLiteral("soundSwitch"));
        QVERIFY(music && effects);
        QCOMPARE(music->size(), QSize(42, 26)); // 80 % of 52 x 32
        // Each switch toggles only its own setting: music off, then effects off, then music back
        // on.
        f.tap(music);
        QCOMPARE(GlobalKV::instance().bgmOpen.value(), false);
        QCOMPARE(GlobalKV::instance().soundOpen.value(), true);
        f.tap(effects);
        f.tap(music);
        QCOMPARE(GlobalKV::instance().bgmOpen.value(), true);
        QCOMPARE(GlobalKV::instance().soundOpen.value(), false);
    }

    void aboutDialogClosesOnATapOutside()
    {
        Fixture f;
        f.tap(findStrokeText(&f.navigator, QStringLiteral("关于软件")));
        QCOMPARE(f.navigator.topKind(), Navigator::RouteKind::dialog);
        QVERIFY(findStrokeText(&f.navigator, QStringLiteral("关于软件")));
        // In the default 1280 x 720 window, (10, 700) is expected to fall outside the about
        // dialog, and a tap there pops it.
        QTest::mouseClick(&f.navigator, Qt::LeftButton, {}, QPoint(10, 700));
        QCOMPARE(f.navigator.depth(), 1);
    }

    void catalogueLeadsBack()
    {
        Fixture f;
        GlobalKV::instance().leftVision.setValue(10);
        GlobalKV::instance().rightVision.setValue(10);
        f.tap(QStringLiteral("开始训练"));
        QCOMPARE(f.navigator.depth(), 2);
        QVERIFY(qobject_cast<GameListPage*>(f.navigator.top()));
        // The catalogue slides in, so the test waits for it to reach the origin before tapping 退出,
        // so that the tap lands where the button finally sits.
        QTRY_COMPARE_WITH_TIMEOUT(f.navigator.top()->pos(), QPoint(0, 0), kittest::kHangGuardMs); // slid in
        f.tap(findButton(f.navigator.top(), QStringLiteral("退出")));
        QCOMPARE(f.navigator.depth(), 1);
    }
};

QTEST_MAIN(TestHomePage)
#include "test_home_page.moc"
