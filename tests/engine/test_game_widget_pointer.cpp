// Real mouse events on a real game view, through to the game's components.

#include "engine/components/mixins/mouse_movement_detector.h"
#include "engine/events/position_info.h"
#include "engine/gestures/dispatcher_keys.h"
#include "engine/gestures/multi_drag_dispatcher.h"
#include "engine/gestures/multi_tap_dispatcher.h"
#include "engine/widget/game_pointer_input.h"
#include "engine/widget/game_widget.h"
#include "game_fixture.h"
#include "input_fixture.h"
#include "support/hang_guard.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>

using namespace inputtest;
using enginetest::FakeClock;

namespace {

// Taps only at its components: two overlapping boxes and a box inside a holder
// that has no hit area of its own.
class BoxesGame : public PyrixGame {
public:
    // Adds "under" before "over", so where the two boxes overlap (50 to 80 on both axes) "over" is
    // on top. "inner" sits at 10,10 inside the holder, which itself starts at 200,100, so "inner"
    // covers canvas 210 to 240 by 110 to 140.
    explicit BoxesGame(Log log)
    {
        add(std::make_shared<TapBox>("under", log, Vec2{20, 20}, Vec2{60, 60}));
        add(std::make_shared<TapBox>("over", log, Vec2{50, 50}, Vec2{60, 60}));
        auto holder = std::make_shared<Holder>(Vec2{200, 100}, Vec2{100, 100});
        holder->add(std::make_shared<TapBox>("inner", log, Vec2{10, 10}, Vec2{30, 30}));
        add(holder);
    }
};

// A board that takes taps and drags over all of itself, with one draggable
// piece on it, as peg solitaire has.
class BoardGame : public PyrixGame, public TapRecorder, public DragRecorder {
public:
    // The board records its own taps and drags under the name "board". The piece covers canvas 250
    // to 290 by 150 to 190, so a drag that starts there goes to the piece and not the board.
    explicit BoardGame(Log log) : TapRecorder("board", log), DragRecorder("board", log)
    {
        piece = std::make_shared<DragBox>("piece", log, Vec2{250, 150}, Vec2{40, 40});
        add(piece);
    }
    // Kept so that a test can remove the piece from the game and then keep watching its log.
    std::shared_ptr<DragBox> piece;
};

// Has no tap, drag or hover mixin, so it brings no dispatcher and asks for no mouse tracking.
class PlainGame : public PyrixGame {
};

// A box whose tap opens a card that takes the focus, as a result card does.
class CardOpeningBox : public TapBox {
public:
    using TapBox::TapBox;
    // Logs the tap down first, then runs the hook. When the hook moves the focus away, the view
    // cancels this same press, which the test sees as onTapCancel right after onTapDown.
    bool onTapDown(TapDownEvent& e) override
    {
        TapBox::onTapDown(e);
        if (openCard) {
            openCard();
        }
        return true;
    }
    // Empty unless a test sets it; onTapDown checks it before calling.
    std::function<void()> openCard;
};

class CardGame : public PyrixGame {
public:
    explicit CardGame(Log log)
    {
        opener = std::make_shared<CardOpeningBox>("opener", log, Vec2{0, 0}, Vec2{100, 100});
        add(opener);
        add(std::make_shared<TapBox>("other", log, Vec2{150, 0}, Vec2{100, 100}));
    }
    std::shared_ptr<CardOpeningBox> opener;
};

// Only hovers: the game takes mouse moves and nothing else, so the view turns on mouse tracking
// but registers no gesture.
class HoverGame : public PyrixGame, public MouseMovementDetector {
public:
    explicit HoverGame(Log log) : log(std::move(log)) {}
    // Logs the widget point, which the test expects to equal the point given to the view, not the
    // point in the window.
    void onMouseMove(PointerHoverInfo& info) override { log->append("hover@" + pt(info.eventPosition().widget())); }
    Log log;
};

// The game view under a text field, so window and canvas points differ.
template <typename G>
struct Hosted {
    // Builds the game from the forwarded arguments, then a window with a 7,5 margin and a text
    // field above the view. The field and the view are children of the window, which deletes them.
    template <typename... Args>
    explicit Hosted(Args&&... args)
    {
        game = std::make_shared<G>(std::forward<Args>(args)...);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(7, 5, 0, 0);
        field = new QLineEdit(&window);
        // The field takes focus only by a click or by an explicit setFocus, as the focus-loss
        // tests do.
        field->setFocusPolicy(Qt::ClickFocus);
        layout->addWidget(field);
        // The view runs on the fake clock, so game time moves only when tick or a test advances
        // it.
        view = new GameWidget(game, GameWidget::Options{.clock = time.clock()}, &window);
        layout->addWidget(view, 1);
        window.resize(420, 320);
    }

    // Returns false instead of using QVERIFY, because QVERIFY returns from a void function;
    // callers wrap the call in QVERIFY. It waits for the window to become active, then for the
    // render box, bounded by the hang guard.
    bool show()
    {
        window.show();
        if (!QTest::qWaitForWindowActive(&window)) {
            return false;
        }
        if (!QTest::qWaitFor([this] { return view->renderBox() != nullptr; }, kittest::kHangGuardMs)) {
            return false;
        }
        // The components mount, then the dispatchers they brought.
        tick();
        tick();
        return true;
    }

    // Moves the fake clock first, so the frame sees the new time, then drives one frame by hand.
    // The default of 0.016 s is about one frame at 60 per second.
    void tick(double seconds = 0.016)
    {
        time.advance(seconds);
        view->renderBox()->gameLoop()->ticker()->tick();
    }

    // Looks up the view's pointer input child on every call and dereferences it, so the view must
    // already hold one.
    GamePointerInput& input() { return *view->findChild<GamePointerInput*>(); }

    // Declared before the window, so members are destroyed window first: the view, a child of the
    // window, is torn down while the game and the clock still exist.
    FakeClock time;
    std::shared_ptr<G> game;
    QWidget window;
    QLineEdit* field;
    GameWidget* view;
};

// Presses and releases at one point of the view, with the left button and no modifiers.
void click(QWidget* view, QPoint at) { QTest::mouseClick(view, Qt::LeftButton, {}, at); }

// A press, a walk in small steps to the end point, a release there.
void dragAlong(QWidget* view, QPoint from, QPoint to, int steps = 4)
{
    // Each step lands on from + (to - from) * i / steps. For 100,60 to 160,100 in four steps, that
    // is 115,70, 130,80, 145,90 and 160,100, so the last move is exactly where the release
    // happens.
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    for (int i = 1; i <= steps; ++i) {
        QTest::mouseMove(view, from + (to - from) * i / steps);
    }
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
}

// Sums the local movements of a component's drag updates, "x,y".
QString summedMovement(const QStringList& log, const QString& name)
{
    // Each matching line ends in "+dx,dy". The text after the first '+' is split on the comma and
    // added up, so updates +20,0 and +20,10 give "40,10".
    double x = 0;
    double y = 0;
    for (const QString& line : log.filter(name + ".onDragUpdate@")) {
        const QStringList delta = line.section('+', 1).split(',');
        x += delta[0].toDouble();
        y += delta[1].toDouble();
    }
    return pt(Vec2{x, y});
}

// The three ways a press can lose its release in lostReleaseIsCancelled.
enum class LostRelease { focusTakenByDialog, windowDeactivated, viewHidden };

} // namespace

// Lets QTest keep LostRelease values in its data table, which stores them as QVariant.
Q_DECLARE_METATYPE(LostRelease)

class TestGameWidgetPointer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void topmostComponentTakesTheTapInLocalPoints()
    {
        Log log = std::make_shared<QStringList>();
        Hosted<BoxesGame> hosted(log);
        QVERIFY(hosted.show());
        // The tap boxes bring the tap dispatcher, which shows in the router's gestures once show
        // has ticked twice.
        QVERIFY(hosted.input().router().gestures().multiTap);
        click(hosted.view, {60, 70});  // under both boxes
        click(hosted.view, {25, 30});  // under the lower one only
        click(hosted.view, {215, 125}); // inside the holder's box
        click(hosted.view, {290, 190}); // the holder alone: nobody
        // Local points are the click minus the handler's origin. 60,70 minus over's 50,50 is
        // 10,20, and only "over" hears it because it is on top. 215,125 minus the holder's 200,100
        // and inner's 10,10 is 5,15. The fourth click hits only the holder, which has no hit area,
        // so it logs nothing.
        QCOMPARE(*log, QStringList({"over.onTapDown@10,20", "over.onTapUp@10,20", "under.onTapDown@5,10",
                                    "under.onTapUp@5,10", "inner.onTapDown@5,15", "inner.onTapUp@5,15"}));
    }

    void gameWithoutInputMixinGetsNoRecogniser()
    {
        // With no input mixin, the view stays untracked and a press creates no active pointer.
        Hosted<PlainGame> hosted;
        QVERIFY(hosted.show());
        QVERIFY(!hosted.input().router().gestures().any());
        QVERIFY(!hosted.view->hasMouseTracking());
        QVERIFY(!hosted.game->findByKey(MultiTapDispatcherKey));
        QVERIFY(!hosted.game->findByKey(MultiDragDispatcherKey));
        QTest::mousePress(hosted.view, Qt::LeftButton, {}, {10, 10});
        QCOMPARE(hosted.input().router().activePointerCount(), 0);
        QTest::mouseRelease(hosted.view, Qt::LeftButton, {}, {10, 10});
    }

    void hoverArrivesInCanvasPoints()
    {
        Log log = std::make_shared<QStringList>();
        Hosted<HoverGame> hosted(log);
        QVERIFY(hosted.show());
        // The view sits below the field and inside a 7,5 margin, yet the logged points equal the
        // points given to the view. Hover therefore arrives in view points, not window points.
        QVERIFY(hosted.view->hasMouseTracking());
        QVERIFY(!hosted.input().router().gestures().any());
        QTest::mouseMove(hosted.view, {30, 40});
        QTest::mouseMove(hosted.view, {31, 45});
        QCOMPARE(*log, QStringList({"hover@30,40", "hover@31,45"}));
    }

    void clickIsATapOnly()
    {
        Log log = std::make_shared<QStringList>();
        Hosted<BoardGame> hosted(log);
        QVERIFY(hosted.show());
        // BoardGame listens for taps and drags as a whole, so both dispatchers are present while
        // gameTaps stays off. A click with no movement must give only tap down and tap up, with no
        // drag events.
        const PointerRouter::Gestures g = hosted.input().router().gestures();
        QVERIFY(g.multiTap && g.multiDrag && !g.gameTaps);
        click(hosted.view, {100, 60});
        QCOMPARE(*log, QStringList({"board.onTapDown@100,60", "board.onTapUp@100,60"}));
    }

    void moveBeyondTheSlopTurnsTheTapIntoADrag()
    {
        Log log = std::make_shared<QStringList>();
        Hosted<BoardGame> hosted(log);
        QVERIFY(hosted.show());
        // dragAlong moves by 15,10 per step. The press becomes a drag that starts at the press
        // point, the tap is cancelled, and no tap up follows at the release point.
        dragAlong(hosted.view, {100, 60}, {160, 100});
        QCOMPARE(log->mid(0, 3), QStringList({"board.onTapDown@100,60", "board.onTapCancel", "board.onDragStart@100,60"}));
        QCOMPARE(log->last(), QString("board.onDragEnd"));
        QVERIFY(!log->contains("board.onTapUp@160,100"));
        // Nothing of the movement is lost to the slop.
        QCOMPARE(summedMovement(*log, "board"), QString("60,40"));
        // Once the release ends the drag, the router tracks no pointer.
        QCOMPARE(hosted.input().router().activePointerCount(), 0);
    }

    void draggedPieceHearsTheDragAfterItWasRemoved()
    {
        Log log = std::make_shared<QStringList>();
        Hosted<BoardGame> hosted(log);
        QVERIFY(hosted.show());
        // The press lands on the piece, so the piece takes the drag. Each update logs the widget
        // point and the change since the last one: 30,0, then 10,10.
        QTest::mousePress(hosted.view, Qt::LeftButton, {}, {260, 160});
        QTest::mouseMove(hosted.view, {290, 160});
        QCOMPARE(log->last(), QString("piece.onDragUpdate@290,160+30,0"));
        // Removal takes effect on the next tick, after which the piece is unmounted, yet its drag
        // record still reaches it.
        hosted.game->remove(hosted.game->piece);
        hosted.tick();
        QVERIFY(!hosted.game->piece->isMounted());
        QTest::mouseMove(hosted.view, {300, 170});
        QCOMPARE(log->last(), QString("piece.onDragUpdate@300,170+10,10"));
        QTest::mouseRelease(hosted.view, Qt::LeftButton, {}, {300, 170});
        QCOMPARE(log->last(), QString("piece.onDragEnd"));
        QVERIFY(log->filter("board.onDrag").isEmpty()); // the piece took the drag
    }

    void longPressFiresAt300ms()
    {
        Log log = std::make_shared<QStringList>();
        Hosted<BoxesGame> hosted(log);
        QVERIFY(hosted.show());
        QTest::mousePress(hosted.view, Qt::LeftButton, {}, {25, 30});
        // The long tap is driven by the fake clock and pollTimers, not by a real timer. At 299 ms
        // nothing fires; at 300 ms onLongTapDown fires and the timer stops. The release still
        // gives a tap up.
        QVERIFY(hosted.input().isLongTapTimerActive());
        hosted.time.advance(0.299);
        hosted.input().pollTimers();
        QCOMPARE(*log, QStringList({"under.onTapDown@5,10"}));
        hosted.time.advance(0.001);
        hosted.input().pollTimers();
        QCOMPARE(*log, QStringList({"under.onTapDown@5,10", "under.onLongTapDown@5,10"}));
        QVERIFY(!hosted.input().isLongTapTimerActive());
        QTest::mouseRelease(hosted.view, Qt::LeftButton, {}, {25, 30});
        QCOMPARE(log->last(), QString("under.onTapUp@5,10"));
    }

    void lostReleaseIsCancelled_data()
    {
        QTest::addColumn<LostRelease>("cause");
        QTest::newRow("a dialog takes the focus") << LostRelease::focusTakenByDialog;
        QTest::newRow("the window is deactivated") << LostRelease::windowDeactivated;
        QTest::newRow("the view is hidden") << LostRelease::viewHidden;
    }
    void lostReleaseIsCancelled()
    {
        // Whatever the cause, the pending press must end at once with onTapCancel, leave no active
        // pointer or tap record, and stop the long tap timer.
        QFETCH(LostRelease, cause);
        Log log = std::make_shared<QStringList>();
        Hosted<BoxesGame> hosted(log);
        QVERIFY(hosted.show());
        QTest::mousePress(hosted.view, Qt::LeftButton, {}, {25, 30});
        QCOMPARE(*log, QStringList({"under.onTapDown@5,10"}));

        // Declared before the switch because a case label may not jump past an initialised
        // variable; it then lives to the end of the test.
        QWidget other;
        switch (cause) {
        case LostRelease::focusTakenByDialog:
            hosted.field->setFocus(Qt::OtherFocusReason);
            break;
        case LostRelease::windowDeactivated:
            other.resize(100, 100);
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            break;
        case LostRelease::viewHidden:
            hosted.view->hide();
            break;
        }
        QCOMPARE(*log, QStringList({"under.onTapDown@5,10", "under.onTapCancel"}));
        QCOMPARE(hosted.input().router().activePointerCount(), 0);
        auto taps =
            std::dynamic_pointer_cast<MultiTapDispatcher>(hosted.game->findByKey(MultiTapDispatcherKey));
        QCOMPARE(taps->recordCount(), 0);
        QVERIFY(!hosted.input().isLongTapTimerActive());

        // The lost release, then a later press elsewhere released over the box:
        // no old record matches it.
        hosted.view->show();
        hosted.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&hosted.window));
        QTest::mouseRelease(hosted.view, Qt::LeftButton, {}, {25, 30});
        hosted.input().router().setSlop(1000); // only the release decides
        // 150,250 lies outside every box and outside the holder, so this press starts no tap
        // record.
        QTest::mousePress(hosted.view, Qt::LeftButton, {}, {150, 250});
        QTest::mouseRelease(hosted.view, Qt::LeftButton, {}, {25, 30});
        QCOMPARE(log->filter("onTapUp"), QStringList());
    }

    void cardOpenedByATapKeepsTheFocusAndEndsThePress()
    {
        Log log = std::make_shared<QStringList>();
        Hosted<CardGame> hosted(log);
        QVERIFY(hosted.show());
        QLineEdit* card = hosted.field;
        // The hook moves the focus to the field during the press, so the press is cancelled at
        // once and its release brings no tap up.
        hosted.game->opener->openCard = [card] { card->setFocus(Qt::OtherFocusReason); };
        QTest::mousePress(hosted.view, Qt::LeftButton, {}, {50, 50});
        QVERIFY(card->hasFocus());
        QCOMPARE(*log, QStringList({"opener.onTapDown@50,50", "opener.onTapCancel"}));
        QTest::mouseRelease(hosted.view, Qt::LeftButton, {}, {50, 50});
        // A later press elsewhere, released over the opener, matches no old
        // record (the slop is widened so that the release alone decides).
        hosted.game->opener->openCard = nullptr;
        hosted.input().router().setSlop(1000);
        // 160,10 is inside "other" (150 to 250 by 0 to 100), at local 10,10, and the press brings
        // the focus back to the view. "other" gets no tap up because the release lands over the
        // opener.
        QTest::mousePress(hosted.view, Qt::LeftButton, {}, {160, 10});
        QVERIFY(hosted.view->hasFocus());
        QTest::mouseRelease(hosted.view, Qt::LeftButton, {}, {50, 50});
        QCOMPARE(*log, QStringList({"opener.onTapDown@50,50", "opener.onTapCancel", "other.onTapDown@10,10"}));
    }

    void everyPressGetsAFreshPointerId()
    {
        Log log = std::make_shared<QStringList>();
        Hosted<BoxesGame> hosted(log);
        QVERIFY(hosted.show());
        QTest::mousePress(hosted.view, Qt::LeftButton, {}, {25, 30});
        // Each press must get a new pointer id, even when it comes at the same place as the last
        // one.
        const int first = hosted.input().activePointerId();
        QTest::mouseRelease(hosted.view, Qt::LeftButton, {}, {25, 30});
        QTest::mousePress(hosted.view, Qt::LeftButton, {}, {25, 30});
        QVERIFY(hosted.input().activePointerId() != first);
        QTest::mouseRelease(hosted.view, Qt::LeftButton, {}, {25, 30});
        QCOMPARE(log->filter("onTapUp").size(), 2);
        // A double click is two taps, not a tap and a cancelled one. Qt sends
        // the second click's press, then the double click, then its release.
        log->clear();
        // The first click is a whole tap on its own.
        QTest::mouseClick(hosted.view, Qt::LeftButton, {}, {25, 30});
        QTest::mousePress(hosted.view, Qt::LeftButton, {}, {25, 30});
        const QPointF local(25, 30);
        // Built by hand so that it can arrive between the second press and its release. It carries
        // the view point 25,30 and its global point, with the left button both as the cause and as
        // held.
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, local, hosted.view->mapToGlobal(local), Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(hosted.view, &doubleClick);
        QTest::mouseRelease(hosted.view, Qt::LeftButton, {}, {25, 30});
        // Two whole taps with no cancel: the double click neither cancels the second press nor
        // adds a tap of its own.
        QCOMPARE(*log, QStringList({"under.onTapDown@5,10", "under.onTapUp@5,10", "under.onTapDown@5,10",
                                    "under.onTapUp@5,10"}));
    }
};

// QTEST_MAIN makes a QApplication here because this test uses widgets.
QTEST_MAIN(TestGameWidgetPointer)
#include "test_game_widget_pointer.moc"
