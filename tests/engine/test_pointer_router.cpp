// Taps, drags and hover through the pointer router into real component trees.

#include "input_fixture.h"

#include "engine/components/mixins/mouse_movement_detector.h"
#include "engine/components/mixins/tap_detector.h"
#include "engine/events/position_info.h"
#include "engine/gestures/dispatcher_keys.h"
#include "engine/gestures/multi_drag_dispatcher.h"
#include "engine/gestures/multi_tap_dispatcher.h"
#include "engine/gestures/pointer_router.h"

#include <QTest>

using namespace inputtest;

namespace {

// A game that takes taps anywhere and hover, and also has tap components; it
// brings both onTapDown overloads into scope, so neither hides the other.
class WholeGame : public InputRoot, public TapDetector, public MouseMovementDetector, public TapCallbacks {
public:
    // Receives both the game-wide tap callbacks and the component-level tap down, logging each
    // under its own prefix.
    explicit WholeGame(Log log) : log(std::move(log)) {}
    using TapCallbacks::onTapDown;
    using TapDetector::onTapDown;
    // The TapDetector callbacks hear the whole game's taps with the widget point. The TapDownEvent
    // overload below is the game acting as a tap component, with its local point.
    void onTapDown(TapDownInfo& info) override { log->append("game.onTapDown@" + pt(info.eventPosition().widget())); }
    void onTapUp(TapUpInfo& info) override { log->append("game.onTapUp@" + pt(info.eventPosition().widget())); }
    void onTap() override { log->append("game.onTap"); }
    void onTapCancel() override { log->append("game.onTapCancel"); }
    // In wholeGameTapsAndHover this runs only for the press that misses the box, since the box on
    // top takes the other one.
    bool onTapDown(TapDownEvent& e) override
    {
        log->append("game.componentTapDown@" + pt(e.localPosition()));
        return true;
    }
    void onMouseMove(PointerHoverInfo& info) override { log->append("game.onMouseMove@" + pt(info.eventPosition().widget())); }
    Log log;
};

// Drags only, with no tap mixin, so a press starts a drag at once instead of waiting for the slop.
class DragRoot : public InputRoot, public DragRecorder {
public:
    explicit DragRoot(Log log) : DragRecorder(QStringLiteral("root"), std::move(log)) {}
};

// Ends every press as soon as it goes down, as a dialog opening under the pointer would.
class DialogBox : public TapBox {
public:
    using TapBox::TapBox;
    // Calls cancelAll while the router is still inside pointerDown for this press. The router
    // pointer stays null, and the call is skipped, until a test sets it.
    bool onTapDown(TapDownEvent& e) override
    {
        TapBox::onTapDown(e);
        if (router) {
            router->cancelAll();
        }
        return true;
    }
    PointerRouter* router = nullptr;
};

// Adds the child to the parent and hands back the same typed pointer, so a test can keep using it.
template <typename T>
std::shared_ptr<T> addTo(Component& parent, std::shared_ptr<T> child)
{
    parent.add(child);
    return child;
}

} // namespace

class TestPointerRouter : public QObject {
    Q_OBJECT

private:
    // A fresh log for each test, made in init.
    Log log;
    // Milliseconds returned by the router's clock; tests advance it by hand to drive the long tap
    // timer.
    qint64 now = 0;
    // One router serves every test function, so init must reset all its settings; otherwise a slop
    // of 1000 set in one test would carry over into the next.
    PointerRouter router;

    // Starts the root, hands it to the router, then ticks once so that what was added before start
    // mounts. Components added after start need their own tick, and a dispatcher they bring mounts
    // one tick later still.
    template <typename R>
    std::shared_ptr<R> startGame(std::shared_ptr<R> root)
    {
        root->start();
        router.setGame(root);
        root->tick();
        return root;
    }

private Q_SLOTS:
    // QtTest calls init before each test function. It clears the game, sets now to 1000, and
    // restores the clock, an empty canvas mapping and the default slop.
    void init()
    {
        log = std::make_shared<QStringList>();
        now = 1000;
        router.setGame(nullptr);
        router.setClock([this] { return now; });
        // With an empty mapping, points pass through unchanged, as the 100,100 press in
        // rootTakesTapsNothingElseTakes shows.
        router.setGlobalToCanvas({});
        router.setSlop(PointerRouter::defaultSlop);
    }

    void gameWithoutInputMixinHasNoRecogniser()
    {
        // A root holding only a holder has no input mixin anywhere, so there is no gesture, no
        // hover, no tracked pointer and no dispatcher.
        auto root = std::make_shared<InputRoot>();
        root->add(std::make_shared<Holder>(Vec2{0, 0}, Vec2{50, 50}));
        startGame(root);
        QVERIFY(!router.gestures().any());
        QVERIFY(!router.wantsHover());
        router.pointerDown(1, {10, 10});
        QVERIFY(!router.isTracking(1));
        QVERIFY(!root->findByKey(MultiTapDispatcherKey));
        QVERIFY(!root->findByKey(MultiDragDispatcherKey));
    }

    void firstTapComponentBringsOneDispatcher()
    {
        auto root = startGame(std::make_shared<InputRoot>());
        root->add(std::make_shared<TapBox>("a", log, Vec2{0, 0}, Vec2{10, 10}));
        root->add(std::make_shared<TapBox>("b", log, Vec2{20, 0}, Vec2{10, 10}));
        // Nothing yet: the boxes were added after startGame and have not mounted.
        QVERIFY(!router.gestures().multiTap);
        root->tick(); // the boxes mount and add the dispatcher
        root->tick(); // the dispatcher mounts
        const PointerRouter::Gestures g = router.gestures();
        QVERIFY(g.multiTap && !g.multiDrag && !g.gameTaps);
        // Two tap boxes must share one dispatcher; the count looks only at the root's direct
        // children.
        int dispatchers = 0;
        for (int i = 0; i < root->children().size(); ++i) {
            dispatchers += dynamic_cast<MultiTapDispatcher*>(&root->children().at(i)) != nullptr;
        }
        QCOMPARE(dispatchers, 1);
    }

    void topmostTapComponentTakesTheDown_data()
    {
        QTest::addColumn<qint64>("firstPriority");
        QTest::addColumn<QString>("expected");
        // With firstPriority 0 the priorities tie, and "second", added later, is on top, so the
        // press at 15,15 reaches it at 15 minus 10, that is 5,5. With firstPriority 1, "first"
        // outranks it and gets the point unchanged, 15,15.
        QTest::newRow("later added wins") << qint64(0) << "second.onTapDown@5,5";
        QTest::newRow("higher priority wins") << qint64(1) << "first.onTapDown@15,15";
    }
    void topmostTapComponentTakesTheDown()
    {
        QFETCH(qint64, firstPriority);
        QFETCH(QString, expected);
        auto root = std::make_shared<TapRoot>(log);
        root->add(std::make_shared<TapBox>("first", log, Vec2{0, 0}, Vec2{40, 40}, firstPriority));
        root->add(std::make_shared<TapBox>("second", log, Vec2{10, 10}, Vec2{40, 40}));
        startGame(root);
        router.pointerDown(1, {15, 15});
        router.pointerUp(1, {15, 15});
        // The expected tap up is the same line with onTapUp, since the release comes at the press
        // point.
        const QString up = QString(expected).replace("onTapDown", "onTapUp");
        QCOMPARE(*log, QStringList({expected, up}));
    }

    void rootTakesTapsNothingElseTakes()
    {
        auto root = std::make_shared<TapRoot>(log);
        root->add(std::make_shared<TapBox>("box", log, Vec2{0, 0}, Vec2{40, 40}));
        startGame(root);
        // The press at 100,100 misses the box (0 to 40), so the root's own tap callbacks hear it
        // in canvas points.
        router.pointerDown(1, {100, 100});
        router.pointerUp(1, {100, 100});
        QCOMPARE(*log, QStringList({"root.onTapDown@100,100", "root.onTapUp@100,100"}));
    }

    void parentWithoutHitAreaDoesNotShadowItsChildren()
    {
        auto root = std::make_shared<InputRoot>();
        auto holder = addTo(*root, std::make_shared<Holder>(Vec2{100, 50}, Vec2{200, 200}));
        holder->add(std::make_shared<TapBox>("child", log, Vec2{10, 10}, Vec2{20, 20}));
        startGame(root);
        // The holder has no hit area, so it must not take the press meant for its child. The child
        // sits at 110,60 on the canvas, so 115,65 is 5,5 local. The extra tick mounts the
        // dispatcher the child brought.
        root->tick();
        router.pointerDown(1, {115, 65});
        QCOMPARE(*log, QStringList({"child.onTapDown@5,5"}));
    }

    void localPointIsInTheHandlersCoordinates()
    {
        auto root = std::make_shared<InputRoot>();
        auto box = addTo(*root, std::make_shared<TapBox>("box", log, Vec2{100, 50}, Vec2{50, 50}));
        auto scaled = addTo(*root, std::make_shared<TapBox>("scaled", log, Vec2{400, 400}, Vec2{50, 50}));
        scaled->setScale(Vec2{2, 2});
        startGame(root);
        // The mapping subtracts 1000,2000. Pointer 1 lands at 130,70; minus the box's 100,50, that
        // is 30,20. Pointer 2 lands at 420,440; minus 400,400, that is 20,40, halved by the scale
        // of 2 to 10,20.
        router.setGlobalToCanvas([](const Vec2& p) { return p - Vec2{1000, 2000}; });
        root->tick();
        router.pointerDown(1, {1130, 2070});
        router.pointerDown(2, {1420, 2440});
        QCOMPARE(*log, QStringList({"box.onTapDown@30,20", "scaled.onTapDown@10,20"}));
    }

    void tapUpOnlyWhereTheDownWasRecorded()
    {
        auto root = std::make_shared<InputRoot>();
        auto a = addTo(*root, std::make_shared<TapBox>("a", log, Vec2{0, 0}, Vec2{50, 50}));
        addTo(*root, std::make_shared<TapBox>("b", log, Vec2{100, 0}, Vec2{50, 50}));
        startGame(root);
        // With the slop at 1000, pointer 2's move of 10,10 keeps it a tap, and "b" logs 120,20
        // minus 100,0, that is 20,20.
        router.setSlop(1000); // the presses stay taps however far they go
        root->tick();
        router.pointerDown(1, {10, 10});
        router.pointerDown(2, {110, 10});
        router.pointerUp(2, {120, 20});
        QCOMPARE(log->last(), QString("b.onTapUp@20,20"));
        // a moves away from under pointer 1: no tap up.
        a->setPosition(Vec2{300, 300});
        // The release is no longer over "a", so it gives no tap up, and the record for pointer 1
        // is still dropped, leaving none.
        router.pointerUp(1, {10, 10});
        QCOMPARE(log->filter("a.onTapUp"), QStringList());
        auto dispatcher = std::dynamic_pointer_cast<MultiTapDispatcher>(root->findByKey(MultiTapDispatcherKey));
        QCOMPARE(dispatcher->recordCount(), 0);
    }

    void tappedComponentRemovedAtOnceIsFreed()
    {
        auto root = std::make_shared<InputRoot>();
        auto balloon = addTo(*root, std::make_shared<TapBox>("balloon", log, Vec2{0, 0}, Vec2{50, 50}));
        startGame(root);
        root->tick();
        // The box is removed right after its press. The press record keeps it alive until the
        // release, which gives no tap up and then lets go of it.
        router.pointerDown(1, {10, 10});
        root->remove(balloon);
        root->tick();
        const std::weak_ptr<TapBox> weak = balloon;
        balloon.reset();
        QVERIFY(!weak.expired()); // held while its press lasts
        router.pointerUp(1, {10, 10});
        QCOMPARE(*log, QStringList({"balloon.onTapDown@10,10"}));
        QVERIFY(weak.expired());
    }

    void longTapAfter300ms()
    {
        auto root = std::make_shared<InputRoot>();
        addTo(*root, std::make_shared<TapBox>("box", log, Vec2{0, 0}, Vec2{50, 50}));
        startGame(root);
        root->tick();
        router.pointerDown(1, {10, 10});
        // The long tap timer is due 300 ms after the press.
        QCOMPARE(router.msUntilNextTimer(), std::optional<qint64>(300));
        now += 299;
        router.pollTimers();
        QCOMPARE(log->count(), 1);
        now += 1;
        router.pollTimers();
        // A second poll at the same time must not fire the long tap again.
        router.pollTimers();
        QCOMPARE(*log, QStringList({"box.onTapDown@10,10", "box.onLongTapDown@10,10"}));
        QVERIFY(!router.msUntilNextTimer());
        router.pointerUp(1, {10, 10});
        QCOMPARE(log->last(), QString("box.onTapUp@10,10"));
    }

    void movedPressGetsNoLongTap()
    {
        auto root = std::make_shared<InputRoot>();
        addTo(*root, std::make_shared<TapBox>("box", log, Vec2{0, 0}, Vec2{100, 100}));
        startGame(root);
        root->tick();
        router.pointerDown(1, {10, 10});
        // The 30 pixel move is past the slop, which cancels the tap and with it the long tap. The
        // box has no drag mixin, so the move starts no drag and the release is heard by nobody.
        router.pointerMove(1, {40, 10});
        now += 400;
        router.pollTimers();
        router.pointerUp(1, {40, 10});
        QCOMPARE(*log, QStringList({"box.onTapDown@10,10", "box.onTapCancel"}));
    }

    void clickIsATapOnly()
    {
        auto root = startGame(std::make_shared<BoardRoot>(log));
        root->tick();
        QVERIFY(router.gestures().multiTap && router.gestures().multiDrag);
        router.pointerDown(1, {50, 50});
        // BoardRoot takes taps and drags. A 3,4 move is 5 pixels, so the tap stays a tap and ends
        // at the release point.
        router.pointerMove(1, {53, 54}); // within the slop
        router.pointerUp(1, {53, 54});
        QCOMPARE(*log, QStringList({"root.onTapDown@50,50", "root.onTapUp@53,54"}));
    }

    void movePastSlopCancelsTheTapAndDragsTheWholeWay()
    {
        auto root = startGame(std::make_shared<BoardRoot>(log));
        root->tick();
        router.pointerDown(1, {50, 50});
        now += 10;
        // The move to 55,50 (5 pixels) is still within the slop and logs nothing. The move to
        // 70,50 cancels the tap and starts the drag at the press point, so the first update covers
        // the whole 20,0 from 50,50 and the second adds 20,10; no movement is lost.
        router.pointerMove(1, {55, 50});
        now += 10;
        router.pointerMove(1, {70, 50});
        now += 10;
        router.pointerMove(1, {90, 60});
        router.pointerUp(1, {90, 60});
        QCOMPARE(*log, QStringList({"root.onTapDown@50,50", "root.onTapCancel", "root.onDragStart@50,50",
                                    "root.onDragUpdate@70,50+20,0", "root.onDragUpdate@90,60+20,10",
                                    "root.onDragEnd"}));
        // Moving right over 30 ms leaves a positive x velocity at the drag end.
        QVERIFY(root->lastVelocity.x() > 0);
        QVERIFY(!router.isTracking(1));
    }

    void dragStartsOnThePieceUnderThePress()
    {
        auto root = startGame(std::make_shared<BoardRoot>(log));
        addTo(*root, std::make_shared<PieceBox>("peg", log, Vec2{40, 40}, Vec2{20, 20}));
        root->tick();
        // The peg at 40,40 is on top of the board, so it gets the tap and then the drag. The tap
        // and start points are local, 5,5, while the update logs the canvas point and the change,
        // 0,35.
        router.pointerDown(1, {45, 45});
        router.pointerMove(1, {45, 80});
        router.pointerUp(1, {45, 80});
        QCOMPARE(*log, QStringList({"peg.onTapDown@5,5", "peg.onTapCancel", "peg.onDragStart@5,5",
                                    "peg.onDragUpdate@45,80+0,35", "peg.onDragEnd"}));
    }

    void dragOnlyGameDragsFromThePress()
    {
        auto root = startGame(std::make_shared<DragRoot>(log));
        root->tick();
        // With no tap stage, the drag starts on the press itself, so even a 2 pixel move is an
        // update.
        router.pointerDown(1, {10, 10});
        QCOMPARE(*log, QStringList({"root.onDragStart@10,10"}));
        router.pointerMove(1, {12, 10});
        router.pointerUp(1, {12, 10});
        QCOMPARE(*log, QStringList({"root.onDragStart@10,10", "root.onDragUpdate@12,10+2,0", "root.onDragEnd"}));
    }

    void localDeltaIsScaledNotShifted()
    {
        auto root = startGame(std::make_shared<InputRoot>());
        auto box = addTo(*root, std::make_shared<DragBox>("box", log, Vec2{100, 100}, Vec2{100, 100}));
        // A scale of 2,4 divides the canvas change of 10,20 into a local change of 5,5. The box's
        // position does not shift the delta, and the logged point stays in canvas terms.
        box->setScale(Vec2{2, 4});
        root->tick();
        root->tick();
        router.pointerDown(1, {120, 120});
        router.pointerMove(1, {130, 140});
        QCOMPARE(log->last(), QString("box.onDragUpdate@130,140+5,5"));
    }

    void dragKeepsReachingARemovedComponent()
    {
        auto root = startGame(std::make_shared<InputRoot>());
        auto box = addTo(*root, std::make_shared<DragBox>("box", log, Vec2{0, 0}, Vec2{50, 50}));
        root->tick();
        root->tick();
        router.pointerDown(1, {10, 10});
        // The drag stays with the box even 190 pixels off it. After removal and the last test
        // handle is dropped, only the drag record keeps the box alive, until the release.
        router.pointerMove(1, {200, 200}); // far off the box
        QCOMPARE(log->last(), QString("box.onDragUpdate@200,200+190,190"));
        root->remove(box);
        std::weak_ptr<DragBox> weak = box;
        box.reset();
        root->tick();
        QVERIFY(!weak.lock()->isMounted());
        router.pointerMove(1, {210, 200});
        QCOMPARE(log->last(), QString("box.onDragUpdate@210,200+10,0"));
        router.pointerUp(1, {210, 200});
        QCOMPARE(log->last(), QString("box.onDragEnd"));
        QVERIFY(weak.expired()); // the record let go of it
    }

    void twoDragsStayApart()
    {
        auto root = startGame(std::make_shared<InputRoot>());
        auto a = addTo(*root, std::make_shared<DragBox>("a", log, Vec2{0, 0}, Vec2{50, 50}));
        auto b = addTo(*root, std::make_shared<DragBox>("b", log, Vec2{100, 0}, Vec2{50, 50}));
        root->tick();
        root->tick();
        // Two pointers on two boxes get two distinct drag ids, and each update carries only its
        // own pointer's change.
        router.pointerDown(1, {10, 10});
        router.pointerDown(2, {110, 10});
        router.pointerMove(1, {10, 30});
        router.pointerMove(2, {140, 10});
        QCOMPARE(a->dragIds.size(), 1);
        QCOMPARE(b->dragIds.size(), 1);
        QVERIFY(a->dragIds[0] != b->dragIds[0]);
        QCOMPARE(log->filter("a.onDragUpdate"), QStringList({"a.onDragUpdate@10,30+0,20"}));
        QCOMPARE(log->filter("b.onDragUpdate"), QStringList({"b.onDragUpdate@140,10+30,0"}));
    }

    void lostReleaseCancelsAndLeavesNoRecord()
    {
        auto root = startGame(std::make_shared<BoardRoot>(log));
        auto target = addTo(*root, std::make_shared<TapBox>("target", log, Vec2{0, 0}, Vec2{50, 50}));
        root->tick();
        // Pointer 1 holds a tap on "target", and pointer 2 drags the board after a 30 pixel move.
        // cancelAll must end both, leave no record in either dispatcher and make the router forget
        // both pointers.
        router.pointerDown(1, {10, 10});
        router.pointerDown(2, {300, 300});
        router.pointerMove(2, {330, 300}); // pointer 2 is dragging the board
        router.cancelAll();
        // A cancelled drag counts as ended, with no velocity.
        QCOMPARE(log->mid(log->size() - 2), QStringList({"target.onTapCancel", "root.onDragEnd"}));
        QCOMPARE(root->lastVelocity, Vec2(0, 0));
        QCOMPARE(router.activePointerCount(), 0);
        auto taps = std::dynamic_pointer_cast<MultiTapDispatcher>(root->findByKey(MultiTapDispatcherKey));
        auto drags = std::dynamic_pointer_cast<MultiDragDispatcher>(root->findByKey(MultiDragDispatcherKey));
        QCOMPARE(taps->recordCount(), 0);
        QCOMPARE(drags->recordCount(), 0);
        // The release arrives late: nobody hears it.
        log->clear();
        router.pointerUp(1, {10, 10});
        QVERIFY(log->isEmpty());
    }

    void cancelFromInsideAHandlerIsSafe()
    {
        auto root = startGame(std::make_shared<BoardRoot>(log));
        auto box = addTo(*root, std::make_shared<DialogBox>("dialog", log, Vec2{0, 0}, Vec2{50, 50}));
        box->router = &router;
        root->tick();
        // cancelAll runs inside onTapDown of this same press. The press is cancelled once, and its
        // later move and release reach no one, so the log stays at two lines.
        router.pointerDown(1, {10, 10});
        QCOMPARE(*log, QStringList({"dialog.onTapDown@10,10", "dialog.onTapCancel"}));
        QCOMPARE(router.activePointerCount(), 0);
        router.pointerMove(1, {80, 80});
        router.pointerUp(1, {80, 80});
        QCOMPARE(log->size(), 2);
    }

    void wholeGameTapsAndHover()
    {
        auto game = std::make_shared<WholeGame>(log);
        addTo(*game, std::make_shared<TapBox>("box", log, Vec2{0, 0}, Vec2{50, 50}));
        startGame(game);
        // The mapping subtracts 5,5. Over the box, the game's own callbacks and the box both hear
        // the press, game first; the release gives game.onTapUp, game.onTap, then box.onTapUp. Off
        // the box, the game is the component that takes the press, and the 60 pixel move cancels
        // the tap with no drag, since WholeGame has no drag mixin.
        router.setGlobalToCanvas([](const Vec2& p) { return p - Vec2{5, 5}; });
        game->tick();
        QVERIFY(router.gestures().gameTaps);
        QVERIFY(router.wantsHover());
        router.hover({25, 35});
        router.pointerDown(1, {15, 15}); // over the box: the game hears it as well
        router.pointerUp(1, {15, 15});
        router.pointerDown(2, {200, 200});
        router.pointerMove(2, {260, 200});
        router.pointerUp(2, {260, 200});
        QCOMPARE(*log, QStringList({"game.onMouseMove@20,30", "game.onTapDown@10,10", "box.onTapDown@10,10",
                                    "game.onTapUp@10,10", "game.onTap", "box.onTapUp@10,10",
                                    "game.onTapDown@195,195", "game.componentTapDown@195,195",
                                    "game.onTapCancel"}));
    }

    void eventTextForms()
    {
        InputRoot root;
        root.onGameResize(Vec2{100, 100});
        // Checks the text forms of the events: positions print as Vector2, whole numbers as 2.0,
        // and an event built without a device kind prints PointerDeviceKind.unknown.
        TapDownEvent down(root, 3, {1.5, 2}, PointerDeviceKind::mouse);
        QCOMPARE(down.toString(), QString("TapDownEvent(canvasPosition: Vector2(1.5, 2.0), devicePosition: "
                                          "Vector2(1.5, 2.0), pointerId: 3, deviceKind: PointerDeviceKind.mouse)"));
        DragStartEvent start(root, 4, {0, 0});
        QVERIFY(start.toString().contains("pointedId: 4, deviceKind: PointerDeviceKind.unknown"));
        QCOMPARE(DragCancelEvent(5).toString(), QString("DragCancelEvent(pointerId: 5)"));
        QCOMPARE(TapCancelEvent(6).toString(), QString("TapCancelEvent(pointerId: 6)"));
    }
};

// QTEST_GUILESS_MAIN runs on a QCoreApplication, since this test drives the router without any
// widget.
QTEST_GUILESS_MAIN(TestPointerRouter)
#include "test_pointer_router.moc"
