// Mouse events go through the window, hit-tested and grabbed as real ones are.
#define QTEST_QPA_MOUSE_HANDLING
#include "common/extensions/widget_ext.h"
#include "common/widget/bl_view.h"
#include "common/widget/navigator.h"
#include "support/view_finder.h"

#include <QPainter>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A page that records how the back action reached it.
class Page : public QWidget {
public:
    // Sets only the object name; the tests tell pages apart by pointer, comparing top() with home
    // or game.
    explicit Page(QString name) { setObjectName(name); }

protected:
    // Paints its whole rect white, so a page pushed on top hides whatever page lies beneath it.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::white); }
};

// An alert with one button that closes it with the given result.
QWidget* alert(const QString& buttonText, QVariant result)
{
    // The box is returned without a parent; the caller hands it to show() or showDialog(), which
    // places it in the navigator.
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    BLTextView* button = nullptr;
    // The tap closure keeps the box and the result but not a navigator: Navigator::of(box) looks
    // the navigator up only when the button is tapped, so the alert closes its own route under
    // whichever navigator shows it, completing that route with result.
    button = new BLTextView({.text = buttonText,
                             .bgColor = Qt::yellow,
                             .width = 100,
                             .height = 32,
                             .onTap = [box, result] { Navigator::of(box)->closeRouteOf(box, result); }});
    layout->addWidget(button);
    return box;
}

// Each test builds its own fixture: an 800x480 navigator whose first route is home, shown and
// exposed before any event is sent, because the mouse events are delivered through the window.
struct Fixture {
    Navigator navigator;
    Page* home = new Page(QStringLiteral("home"));
    Fixture()
    {
        navigator.resize(800, 480);
        // Pushed before show(), so depth starts at 1; every depth in the tests counts from this
        // first page, which the navigator refuses to close.
        navigator.push(home);
        navigator.show();
        // Hit-testing of window-level mouse events needs the window exposed; a failed wait ends
        // the constructor early.
        QVERIFY(QTest::qWaitForWindowExposed(&navigator));
    }
    // A point on the barrier, away from any centred dialog.
    void tapBarrier() { QTest::mouseClick(&navigator, Qt::LeftButton, {}, QPoint(10, 10)); }
    // Same corner as tapBarrier but with the back mouse button, which the tests expect to act like
    // Escape.
    void pressBackButton() { QTest::mouseClick(&navigator, Qt::BackButton, {}, QPoint(10, 10)); }
    // The key goes to the focus widget when there is one, taking the path a real key press would;
    // with nothing focused it goes to the navigator itself.
    void pressEscape() { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &navigator, Qt::Key_Escape); }
};

// Counts completions and keeps the last result; record() captures this, so the recorder must
// outlive every completion it is attached to, which the tests ensure by keeping it on the stack
// beside the fixture.
struct Recorder {
    int calls = 0;
    // Empty when a route closed with no result; otherwise it holds the QVariant passed on closing.
    RouteResult last;
    RouteCompletion::Continuation record()
    {
        return [this](const RouteResult& result) {
            ++calls;
            last = result;
        };
    }
};

} // namespace

class TestNavigator : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // With the root navigator cleared, show() on a widget that lies in no navigator completes at
    // once with an empty result; the root is put back before the checks so a failing check cannot
    // leave it null for the tests after.
    void dialogWithoutNavigatorCompletesWithNoResult()
    {
        QWidget orphan;
        Navigator* root = Navigator::root();
        Navigator::setRoot(nullptr);
        Recorder recorder;
        WidgetOnTapExtensions::show(new QWidget, &orphan).then(&orphan, recorder.record());
        Navigator::setRoot(root);
        QCOMPARE(recorder.calls, 1);
        QVERIFY(!recorder.last.has_value());
    }

    void shownDialogClosesOnlyByItsOwnButtons()
    {
        Fixture f;
        Recorder recorder;
        // show() from a widget inside the navigator opens the alert as a dialog route over home,
        // one that, unlike showDialog() with defaults, no barrier tap or back request closes.
        WidgetOnTapExtensions::show(alert(QStringLiteral("知道了"), 7), f.home).then(&f.navigator, recorder.record());
        QCOMPARE(f.navigator.depth(), 2);
        QCOMPARE(f.navigator.topKind(), Navigator::RouteKind::dialog);

        // All three ways out are ignored: depth stays 2 and the completion does not run.
        f.tapBarrier();
        f.pressEscape();
        f.pressBackButton();
        QCOMPARE(f.navigator.depth(), 2);
        QCOMPARE(recorder.calls, 0);

        BLTextView* button = findButton(&f.navigator, QStringLiteral("知道了"));
        QVERIFY(button);
        // The click runs the button's onTap, which closes the route with 7; the recorder receives
        // exactly that value.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(f.navigator.depth(), 1);
        QCOMPARE(recorder.calls, 1);
        QCOMPARE(recorder.last, RouteResult(QVariant(7)));
    }

    // The row number picks the way out in the test body: 0 taps the barrier, 1 presses Escape, 2
    // presses the mouse back button.
    void dismissibleDialogClosesOnBarrierOrBackWithNoResult_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("barrier tap") << 0;
        QTest::newRow("escape") << 1;
        QTest::newRow("mouse back button") << 2;
    }
    void dismissibleDialogClosesOnBarrierOrBackWithNoResult()
    {
        QFETCH(int, how);
        Fixture f;
        Recorder recorder;
        // showDialog() with default options is dismissible, so each way out pops only the dialog
        // and completes it with no result.
        f.navigator.showDialog(alert(QStringLiteral("好"), 1)).then(&f.navigator, recorder.record());
        if (how == 0)
            f.tapBarrier();
        else if (how == 1)
            f.pressEscape();
        else
            f.pressBackButton();
        QCOMPARE(f.navigator.depth(), 1);
        QCOMPARE(recorder.calls, 1);
        QVERIFY(!recorder.last.has_value());
    }

    void tapOnTheDialogItselfIsNotABarrierTap()
    {
        Fixture f;
        QWidget* box = alert(QStringLiteral("好"), 1);
        f.navigator.showDialog(box);
        // Point (2, 2) lies in the box near its corner rather than on its button, so the click
        // neither counts as a barrier tap nor closes the dialog: depth stays 2.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(f.navigator.depth(), 2);
    }

    void closeTopRouteClosesDialogThenPage()
    {
        Fixture f;
        Recorder pageDone, dialogDone;
        auto* game = new Page(QStringLiteral("game"));
        f.navigator.push(game).then(&f.navigator, pageDone.record());
        // Shown from game, the alert goes above game, making depth 3: home, game, alert.
        WidgetOnTapExtensions::show(alert(QStringLiteral("继续"), 1), game).then(&f.navigator, dialogDone.record());
        QCOMPARE(f.navigator.depth(), 3);

        // With no argument closeTopRoute closes the dialog with an empty result, even though this
        // dialog ignores barrier and back; the page beneath stays and its completion is not run.
        QVERIFY(f.navigator.closeTopRoute());
        QCOMPARE(dialogDone.calls, 1);
        QVERIFY(!dialogDone.last.has_value());
        QCOMPARE(f.navigator.top(), game);
        QCOMPARE(pageDone.calls, 0);

        // Given a value, closing the page passes that value to the page's completion.
        QVERIFY(f.navigator.closeTopRoute(QVariant(QStringLiteral("训练完成"))));
        QCOMPARE(pageDone.calls, 1);
        QCOMPARE(pageDone.last->toString(), QStringLiteral("训练完成"));
        QCOMPARE(f.navigator.top(), f.home);

        // The first page is never closed.
        QVERIFY(!f.navigator.closeTopRoute());
        QCOMPARE(f.navigator.depth(), 1);
        QCOMPARE(dialogDone.calls, 1);
        QCOMPARE(pageDone.calls, 1);
    }

    // A page and the dialogs over it leave in one step: the stack goes straight
    // to what lay below, the dialogs hear "no result" topmost first and the page
    // its result, each with the stack already settled.
    void closingWithAboveTakesThePageAndItsDialogsAtOnce()
    {
        Fixture f;
        auto* game = new Page(QStringLiteral("game"));
        QStringList heard;
        // Each listener logs its name, its result or "none", and the depth at the moment it runs,
        // so the log shows both the order of completions and that the stack had already fallen to
        // home.
        auto hear = [&](const QString& name) {
            return [&, name](const RouteResult& result) {
                heard << QStringLiteral("%1 %2 depth %3")
                             .arg(name, result ? result->toString() : QStringLiteral("none"))
                             .arg(f.navigator.depth());
            };
        };
        f.navigator.push(game).then(&f.navigator, hear(QStringLiteral("page")));
        WidgetOnTapExtensions::show(alert(QStringLiteral("继续"), 1), game).then(&f.navigator, hear(QStringLiteral("lower")));
        WidgetOnTapExtensions::show(alert(QStringLiteral("退出"), 2), game).then(&f.navigator, hear(QStringLiteral("upper")));
        QList<int> depths;
        // Counting routesChanged proves one notification with depth 1 rather than one per removed
        // route.
        connect(&f.navigator, &Navigator::routesChanged, this, [&] { depths << f.navigator.depth(); });

        QVERIFY(f.navigator.closeRouteWithAbove(game, QVariant(QStringLiteral("训练完成"))));
        QCOMPARE(depths, QList<int>{1});
        QCOMPARE(heard, (QStringList{"upper none depth 1", "lower none depth 1", "page 训练完成 depth 1"}));
        QCOMPARE(f.navigator.top(), f.home);
        QVERIFY(f.home->isVisible());
        // The first page is never closed.
        QVERIFY(!f.navigator.closeRouteWithAbove(f.home));
        QCOMPARE(f.navigator.depth(), 1);
    }

    // The host's question stays on top: a game's card opened meanwhile goes
    // beneath it, is drawn beneath it and takes neither the focus nor the taps;
    // the screen's own sweep of its dialogs leaves the question alone.
    void aDialogOpenedUnderAHostQuestionGoesBeneathIt()
    {
        Fixture f;
        auto* game = new Page(QStringLiteral("game"));
        f.navigator.push(game);
        Recorder asked;
        QWidget* question = alert(QStringLiteral("退出"), true);
        // keepsTop makes this question stay topmost: dialogs shown after it are inserted beneath
        // it.
        f.navigator.showDialog(question, DialogOptions{.keepsTop = true}).then(&f.navigator, asked.record());
        // Focus as the question left it; the cards shown after must not move it.
        QWidget* focused = QApplication::focusWidget();
        QWidget* card = alert(QStringLiteral("重新开始"), 1);
        WidgetOnTapExtensions::show(card, game);
        QWidget* later = alert(QStringLiteral("确定"), 2);
        WidgetOnTapExtensions::show(later, game);

        QCOMPARE(f.navigator.top(), question);
        // Five routes: home, game, the two cards inserted beneath, and the question still on top.
        QCOMPARE(f.navigator.depth(), 5);
        QCOMPARE(QApplication::focusWidget(), focused);
        BLTextView* exit = findButton(question, QStringLiteral("退出"));
        // The exit button's centre in navigator coordinates; childAt there must be the button or
        // one of its children, proving no card beneath takes the tap.
        const QPoint at = exit->mapTo(&f.navigator, exit->rect().center());
        QVERIFY(exit->isAncestorOf(f.navigator.childAt(at)) || f.navigator.childAt(at) == exit);

        // Removes the two cards but leaves the keepsTop question, so depth falls from 5 to 3.
        f.navigator.closeDialogsAbove(game);
        QCOMPARE(f.navigator.depth(), 3);
        QCOMPARE(f.navigator.top(), question);
        // A window-level click at the saved point reaches the exit button, closing the question
        // with true and uncovering game.
        QTest::mouseClick(&f.navigator, Qt::LeftButton, {}, at);
        QCOMPARE(asked.calls, 1);
        QCOMPARE(asked.last, RouteResult(true));
        QCOMPARE(f.navigator.top(), game);
    }

    void completionFiresOnceAndSkipsGoneContexts()
    {
        Fixture f;
        Recorder kept;
        int gone = 0;
        RouteCompletion completion = f.navigator.push(new Page(QStringLiteral("p")));
        completion.then(&f.navigator, kept.record());
        {
            QObject context;
            // The context dies at the end of this block, so its continuation must be dropped
            // rather than called into a finished scope; gone stays 0.
            completion.then(&context, [&](const RouteResult&) { ++gone; });
        }
        f.navigator.closeTopRoute(QVariant(1));
        // Only home is left, which is never closed, so the completion, fired once with 1, is not
        // fired again.
        f.navigator.closeTopRoute(QVariant(2));
        QCOMPARE(kept.calls, 1);
        QCOMPARE(kept.last, RouteResult(QVariant(1)));
        QCOMPARE(gone, 0);
        // Attached late, it still hears the one result.
        Recorder late;
        // Attached after completion, the continuation runs at once with the stored result.
        completion.then(&f.navigator, late.record());
        QCOMPARE(late.calls, 1);
        QCOMPARE(late.last, RouteResult(QVariant(1)));
    }

    void backGoesToTheTopPageWhichMayRefuse()
    {
        Fixture f;
        auto* game = new Page(QStringLiteral("game"));
        f.navigator.push(game);
        int asked = 0;
        bool allow = false;
        // Asked on each Escape while game is on top: false keeps the page, true lets the navigator
        // pop it.
        f.navigator.setBackHandler(game, [&] {
            ++asked;
            return allow;
        });
        f.pressEscape();
        QCOMPARE(asked, 1);
        QCOMPARE(f.navigator.top(), game);
        allow = true;
        f.pressEscape();
        QCOMPARE(asked, 2);
        QCOMPARE(f.navigator.top(), f.home);
        // On the first page back does nothing.
        f.pressEscape();
        QCOMPARE(f.navigator.depth(), 1);
    }

    void closedPageIsGoneAtOnceThoughItSlidesOut()
    {
        Fixture f;
        QPointer<QWidget> game = new Page(QStringLiteral("game"));
        f.navigator.push(game);
        f.navigator.closeTopRoute();
        // Flushing deferred deletes shows the closed page is destroyed by then; top() already
        // reports home, even though the page may still be sliding out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(game.isNull());
        QCOMPARE(f.navigator.top(), f.home);
        QVERIFY(f.home->isVisible());
    }

    void pressWhoseReleaseComesUnderADialogIsNoTap()
    {
        Fixture f;
        int taps = 0;
        auto* button = new BLTextView({.text = QStringLiteral("开始"),
                                       .bgColor = Qt::green,
                                       .width = 100,
                                       .height = 40,
                                       .onTap = [&] { ++taps; }});
        button->setParent(f.home);
        button->move(20, 20);
        button->show();
        // The press lands before the dialog opens; barrierDismissible false keeps the later
        // release from closing the dialog, so only the button's tap counting is tested.
        QTest::mousePress(button, Qt::LeftButton);
        f.navigator.showDialog(alert(QStringLiteral("好"), 1), {.barrierDismissible = false});
        // The release now arrives with the dialog covering the button, so onTap must not run.
        QTest::mouseRelease(button, Qt::LeftButton);
        QCOMPARE(taps, 0);
        QCOMPARE(f.navigator.depth(), 2);
        f.navigator.closeTopRoute();
        // With the dialog gone, a full click counts as one tap.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(taps, 1);
    }

    void coveredPageTakesNoTapWhileANewPageSlidesIn()
    {
        Fixture f;
        int pushes = 0;
        auto* open = new BLTextView({.text = QStringLiteral("打开"),
                                     .bgColor = Qt::green,
                                     .width = 100,
                                     .height = 40,
                                     .onTap = [&] {
                                         ++pushes;
                                         // Pushes a new page from inside the tap, starting its
                                         // slide-in over home.
                                         f.navigator.push(new Page(QStringLiteral("next")));
                                     }});
        open->setParent(f.home);
        open->move(20, 200);
        open->show();
        QTest::mouseClick(open, Qt::LeftButton);
        QTest::mouseClick(open, Qt::LeftButton); // the new page has not yet covered it
        // One push only: while next slides in, home stops taking taps even where it still shows.
        QCOMPARE(pushes, 1);
        QCOMPARE(f.navigator.depth(), 2);
    }

    void focusReturnsToTheCoveredRoute()
    {
        Fixture f;
        auto* game = new Page(QStringLiteral("game"));
        auto* view = new QWidget(game);
        view->setFocusPolicy(Qt::StrongFocus);
        f.navigator.push(game);
        view->setFocus();
        QVERIFY(view->hasFocus());
        f.navigator.showDialog(alert(QStringLiteral("好"), 1));
        // Opening the dialog takes focus away from the page's view.
        QVERIFY(!view->hasFocus());
        f.navigator.closeTopRoute();
        // Closing the dialog gives focus back to the widget that last held it on the uncovered
        // route.
        QVERIFY(view->hasFocus());
    }
};

QTEST_MAIN(TestNavigator)
#include "test_navigator.moc"
