/*
 * Tests the order and timing of the lifecycle calls the engine makes on components. Each test
 * starts from a fresh mounted TestRoot, queues adds, removes, moves or priority changes, ticks the
 * root, and compares the shared call log, the child order or the component flags with what is
 * expected. A Recorder made with asyncLoad keeps its load pending until the test finishes its
 * loadPromise by hand, so a test can see what the engine holds back while a load is open. Some
 * tests drive a parent that was never mounted, whose changes take effect at once instead of being
 * queued.
 */
#include "engine/components/mixins/has_game_ref.h"
#include "engine/components/mixins/tap_callbacks.h"
#include "lifecycle_fixture.h"
#include "support/hang_guard.h"

#include <QRegularExpression>
#include <QTest>
#include <stdexcept>
#include <thread>

using namespace enginetest;

namespace {
// Sees the tap mixin on the components it mounts, as the tap dispatcher does.
class TapCountingRoot : public TestRoot {
public:
    // Counts a mounted component only when it carries the TapCallbacks mixin, so after a tick the
    // count shows whether the root saw the mixin at mount time; removal undoes the count the same
    // way.
    void onComponentMounted(Component& c) override { tappable += dynamic_cast<TapCallbacks*>(&c) ? 1 : 0; }
    void onComponentRemoved(Component& c) override { tappable -= dynamic_cast<TapCallbacks*>(&c) ? 1 : 0; }
    int tappable = 0;
};

// Carries both the game reference mixin, typed to TapCountingRoot, and the tap mixin, so a single
// component tests both the mixin count and game() lookup.
class Button : public HasGameRef<TapCountingRoot, PositionComponent>, public TapCallbacks {};
} // namespace

// Each private slot is one QtTest case; init runs before every one of them, so no tree or log
// carries over from one case to the next.
class TestComponentLifecycle : public QObject {
    Q_OBJECT

    std::shared_ptr<TestRoot> root;
    // Shared by the root and by every Recorder that make builds, so this one list holds the
    // interleaved calls of the whole tree in the order they happened.
    Log log;

    // Builds a Recorder that is not yet in any tree; the priority goes in through Options, so it
    // is already set when the component joins a parent and no re-sort is queued.
    std::shared_ptr<Recorder> make(const QString& name, qint64 priority = 0)
    {
        PositionComponent::Options options;
        options.priority = priority;
        return std::make_shared<Recorder>(name, log, options);
    }
    // A component already mounted under parent.
    std::shared_ptr<Recorder> mountedChild(const QString& name, Component& parent, qint64 priority = 0)
    {
        // add only queues the change under a mounted parent; the tick below processes it, loading,
        // resizing and mounting the child.
        auto c = make(name, priority);
        parent.add(c);
        // Ticks the whole root, so any other change already queued is processed here too, and the
        // child gets its first update in this same tick.
        root->tick();
        return c;
    }

private Q_SLOTS:
    void init()
    {
        log = std::make_shared<QStringList>();
        // A root that is already resized, loaded and mounted, so components added to it take the
        // queued path rather than joining at once.
        root = TestRoot::mounted(log);
    }

    // An add made during another component's update cannot be processed in that tick, because tick
    // handles queued changes before it updates the tree.
    void addedDuringUpdateJoinsAtNextTickResizedBeforeMount()
    {
        auto a = mountedChild("a", *root);
        auto b = make("b");
        a->onUpdateHook = [&](Recorder&) {
            // Without this guard the hook would add b again on every later update once it already
            // had a parent.
            if (!b->parent()) {
                root->add(b);
            }
        };
        log->clear();
        root->tick();
        root->draw();
        // add loads b at once even though it is not mounted yet, and the draw between the two
        // ticks shows no render call for it.
        QCOMPARE(callsOf(log, "b"), QStringList({"onLoad"}));
        QVERIFY(!b->isMounted());

        root->tick();
        // On the next tick b is resized before it is mounted and then updated in that same tick,
        // after a.
        QCOMPARE(callsOf(log, "b"), QStringList({"onLoad", "onGameResize", "onMount", "update"}));
        QVERIFY(b->isMounted());
        QCOMPARE(childNames(*root), QStringList({"a", "b"}));
    }

    // A parent that is not mounted takes its children at once and calls nothing on them; the
    // loading starts only when the parent joins the mounted root.
    void addedUnderUnmountedParentJoinsAtOnceAndMountsWithIt()
    {
        auto p = make("p");
        auto c = make("c");
        p->add(c);
        QCOMPARE(childNames(*p), QStringList({"c"}));
        QVERIFY(log->isEmpty());
        root->add(p);
        root->tick();
        // The parent is loaded, resized and mounted before its child's onLoad, and in the update
        // pass the parent goes before the child.
        QCOMPARE(*log, QStringList({"p.onLoad", "p.onGameResize", "p.onMount", "c.onLoad", "c.onGameResize",
                                    "c.onMount", "p.update", "c.update"}));
    }

    // Removing before the tick cancels the queued add: the onLoad from add still happened, but
    // there is no mount and no onRemove afterwards.
    void addedAndRemovedInOneTickNeverMounts()
    {
        auto c = make("c");
        root->add(c);
        root->remove(c);
        root->tick();
        root->tick();
        QVERIFY(!c->isMounted());
        QVERIFY(!c->parent());
        QCOMPARE(callsOf(log, "c"), QStringList({"onLoad"}));
    }

    // The parent is never mounted, so its removal takes effect at once, in the middle of its own
    // update loop.
    void updateMayRemoveFromAnUnmountedParentAtOnce()
    {
        // Nothing but the parent holds the child, and the removal is immediate:
        // the child must outlive its own update (AddressSanitizer watches).
        auto parent = std::make_shared<PositionComponent>();
        auto leaving = std::make_shared<Recorder>("leaving", log);
        leaving->onUpdateHook = [](Recorder& self) {
            self.removeFromParent();
            // Recording after the removal shows the object is still alive while its own update
            // runs, even though the parent held its last reference.
            self.record("stillHere");
        };
        parent->add(leaving);
        parent->add(std::make_shared<Recorder>("staying", log));
        // After this reset only the parent owns leaving.
        leaving.reset();
        parent->updateTree(0.1);
        QCOMPARE(callsOf(log, "leaving"), QStringList({"update", "stillHere"}));
        QCOMPARE(childNames(*parent), QStringList({"staying"}));
    }

    // remove and removeFromParent queue a single event between them, and the component stays
    // mounted until the next tick processes it.
    void removeTakesEffectAtNextTickOnce()
    {
        auto c = mountedChild("c", *root);
        log->clear();
        root->remove(c);
        c->removeFromParent();
        QVERIFY(c->isMounted());
        QCOMPARE(root->queue().length(), 1);
        root->tick();
        QCOMPARE(callsOf(log, "c"), QStringList({"onRemove"}));
        QVERIFY(!c->isMounted());
        QVERIFY(c->isRemoved());
        QVERIFY(!c->parent());
    }

    // The expected order runs the children last to first and each subtree deepest first, with the
    // parent's onRemove after all of its descendants.
    void removeCallsOnRemoveDeepestAndLastFirst()
    {
        auto p = make("p");
        auto c1 = make("c1");
        auto c2 = make("c2");
        auto g = make("g");
        c1->add(g);
        p->add(c1);
        p->add(c2);
        root->add(p);
        root->tick();
        log->clear();
        root->remove(p);
        root->tick();
        // For example, c2 was added after c1, so it is removed first; g lies under c1, so g goes
        // before c1.
        QCOMPARE(*log, QStringList({"c2.onRemove", "g.onRemove", "c1.onRemove", "p.onRemove"}));
    }

    // A move within one tick removes the subtree from its old parent and mounts it under the new
    // one without calling onLoad again.
    void moveRemountsSubtreeWithoutLoadingAgain()
    {
        auto p1 = mountedChild("p1", *root);
        auto p2 = mountedChild("p2", *root);
        auto c = make("c");
        auto d = make("d");
        c->add(d);
        p1->add(c);
        root->tick();
        QVERIFY(d->isMounted());
        log->clear();

        // remove followed by add is queued as a move of c; d goes along with c as part of its
        // subtree.
        p1->remove(c);
        p2->add(c);
        root->tick();
        QCOMPARE(c->parent(), p2.get());
        QCOMPARE(d->parent(), c.get());
        QCOMPARE(childNames(*p1), QStringList());
        QCOMPARE(childNames(*p2), QStringList({"c"}));
        QVERIFY(c->isMounted() && d->isMounted());
        QCOMPARE(callsOf(log, "c"), QStringList({"onRemove", "onGameResize", "onMount", "update"}));
        // d is resized once by its parent's mount (it is loaded) and once by its own.
        QCOMPARE(callsOf(log, "d"), QStringList({"onRemove", "onGameResize", "onGameResize", "onMount", "update"}));
    }

    // c first joins a parent that was never mounted; adding it to the root takes it from that
    // parent at once without an onRemove, because it was never mounted there.
    void moveFromDetachedParentGivesNoOnRemove()
    {
        auto detached = make("detached");
        auto c = make("c");
        detached->add(c);
        root->add(c);
        root->tick();
        QCOMPARE(callsOf(log, "c"), QStringList({"onLoad", "onGameResize", "onMount", "update"}));
        QCOMPARE(childNames(*detached), QStringList());
        QCOMPARE(c->parent(), root.get());
    }

    // Components with equal priority update in the order they were added, and a point query
    // reports them in the reverse order, last added first.
    void equalPrioritiesUpdateInInsertionOrderAndHitInReverse()
    {
        auto a = mountedChild("a", *root);
        auto b = mountedChild("b", *root);
        for (auto& c : {a, b}) {
            // Gives both a 10 by 10 box, so the point (5, 5) below lies inside each of them.
            c->size().setValues(10, 10);
        }
        log->clear();
        root->tick();
        QCOMPARE(*log, QStringList({"a.update", "b.update"}));
        QStringList hits;
        std::vector<Vec2> trace;
        root->componentsAtPoint(Vec2{5, 5}, trace, [&](Component& c) {
            if (auto* r = dynamic_cast<Recorder*>(&c)) {
                hits << r->name;
            }
            return true;
        });
        // b, added last, is hit first.
        QCOMPARE(hits, QStringList({"b", "a"}));
    }

    // Each row is a list of ticks, and each tick holds the priorities b is given during it; order
    // is the child order expected after the last tick.
    void priorityChangesResortAtEndOfTick_data()
    {
        QTest::addColumn<QList<QList<int>>>("stepsPerTick");
        QTest::addColumn<QStringList>("order");
        // Each inner list: the priorities b takes within one tick.
        QTest::newRow("up and back in one tick") << QList<QList<int>>{{5, 0}} << QStringList{"a", "b", "c"};
        // After the first tick b has moved behind c; setting it back to 0 a tick later re-sorts,
        // but with equal priorities it stays behind c.
        QTest::newRow("up, back a tick later") << QList<QList<int>>{{5}, {0}} << QStringList{"a", "c", "b"};
        // A tick with no change in between makes no difference: b stays where the tick with
        // priority 1 put it.
        QTest::newRow("drag lifts to 1, drop to 0 later")
            << QList<QList<int>>{{1}, {}, {0}} << QStringList{"a", "c", "b"};
        // A priority below the others' 0 moves b to the front.
        QTest::newRow("below the others") << QList<QList<int>>{{-1}} << QStringList{"b", "a", "c"};
    }

    void priorityChangesResortAtEndOfTick()
    {
        QFETCH(QList<QList<int>>, stepsPerTick);
        QFETCH(QStringList, order);
        auto a = mountedChild("a", *root);
        auto b = mountedChild("b", *root);
        auto c = mountedChild("c", *root);
        for (const QList<int>& steps : stepsPerTick) {
            for (int p : steps) {
                b->setPriority(p);
            }
            // Each tick ends with the re-sort, so only the last priority set within a tick decides
            // where b goes.
            root->tick();
        }
        QCOMPARE(childNames(*root), order);
    }

    // A priority set during update does not reorder siblings within the tick: b is still updated
    // after a, and only the re-sort at the end of the tick puts a last.
    void priorityChangeKeepsOrderUntilEndOfTick()
    {
        auto a = mountedChild("a", *root);
        auto b = mountedChild("b", *root);
        a->onUpdateHook = [](Recorder& self) { self.setPriority(9); };
        log->clear();
        root->tick();
        QCOMPARE(*log, QStringList({"a.update", "b.update"}));
        QCOMPARE(childNames(*root), QStringList({"b", "a"}));
    }

    // A pending async load holds back every later event of the same parent: here the add of fast
    // and the removal of old wait behind slow's add.
    void pendingAsyncLoadHoldsBackParentsLaterEvents()
    {
        auto old = mountedChild("old", *root);
        auto slow = make("slow");
        slow->asyncLoad = true;
        auto fast = make("fast");
        root->add(slow);
        root->add(fast);
        root->remove(old);
        root->tick();
        // Two ticks do not let the queue move on: fast is loaded but stays unmounted, and old is
        // still mounted.
        root->tick();
        QVERIFY(slow->isLoading());
        QVERIFY(fast->isLoaded());
        QVERIFY(!fast->isMounted());
        QVERIFY(old->isMounted());

        log->clear();
        slow->loadPromise.finish();
        // finish marks slow loaded at once when it is called on the tree's own thread.
        QVERIFY(slow->isLoaded());
        root->tick();
        // One tick then processes the held events in the order they were queued, the mounts first
        // and then the removal, before any update runs.
        QCOMPARE(*log, QStringList({"slow.onGameResize", "slow.onMount", "fast.onGameResize", "fast.onMount",
                                    "old.onRemove", "slow.update", "fast.update"}));
    }

    // addAll returns a future that finishes only when every child's load has finished, whether the
    // load was synchronous or async.
    void addAllFinishesWhenEveryLoadHas()
    {
        auto slow1 = make("slow1");
        auto slow2 = make("slow2");
        slow1->asyncLoad = slow2->asyncLoad = true;
        QFuture<void> all = root->addAll({slow1, make("quick"), slow2});
        QVERIFY(!all.isFinished());
        slow1->loadPromise.finish();
        QVERIFY(!all.isFinished());
        slow2->loadPromise.finish();
        QVERIFY(all.isFinished());
        root->tick();
        // The child order follows the list given to addAll, not the order in which the loads
        // finished.
        QCOMPARE(childNames(*root), QStringList({"slow1", "quick", "slow2"}));
    }

    void loadFinishedOnWorkerThreadLandsOnTreeThread()
    {
        auto slow = make("slow");
        slow->asyncLoad = true;
        root->add(slow);
        // Finishing the promise on another thread must not change the component's state from that
        // thread.
        std::thread worker([&] { slow->loadPromise.finish(); });
        worker.join();
        QVERIFY(!slow->isLoaded()); // not touched from the worker
        // QTRY_VERIFY processes events while it polls, so the finished load is taken up on the
        // thread the test and the tree run on.
        QTRY_VERIFY_WITH_TIMEOUT(slow->isLoaded(), kittest::kHangGuardMs);
        root->tick();
        QVERIFY(slow->isMounted());
    }

    // A child whose load is still pending is resized along with the root, even though it is not
    // mounted yet.
    void waitingChildGetsResized()
    {
        auto slow = make("slow");
        slow->asyncLoad = true;
        root->add(slow);
        log->clear();
        root->onGameResize(Vec2{1024, 768});
        QCOMPARE(*log, QStringList({"slow.onGameResize"}));
        slow->loadPromise.finish();
    }

    // A failed load used to keep the component loading for good and with it
    // every later change of its parent.
    void failedLoadIsDroppedAndSiblingsGoOn_data()
    {
        QTest::addColumn<bool>("throws");
        QTest::newRow("future fails") << false;
        QTest::newRow("onLoad throws") << true;
    }

    // Both rows must end the same way: the broken child is dropped from the queue and has no
    // parent, and the sibling queued behind it still mounts.
    void failedLoadIsDroppedAndSiblingsGoOn()
    {
        QFETCH(bool, throws);
        auto broken = make("broken");
        broken->asyncLoad = !throws;
        broken->throwOnLoad = throws;
        auto sibling = make("sibling");
        // The engine reports the failure with a warning; ignoreMessage both expects it and keeps
        // it out of the test output.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed to load: broken picture"));
        root->add(broken);
        root->add(sibling);
        root->tick();
        if (!throws) {
            // In the async row the load fails only after the first tick, while the child's add is
            // still waiting in the queue.
            broken->loadPromise.setException(std::make_exception_ptr(std::runtime_error("broken picture")));
            broken->loadPromise.finish();
        }
        // The second tick drops the failed child and goes on to the sibling, leaving the queue
        // empty.
        root->tick();
        QVERIFY(sibling->isMounted());
        QVERIFY(!broken->isMounted());
        QVERIFY(!broken->isLoading());
        QVERIFY(broken->hasLoadFailed());
        QVERIFY(!broken->parent());
        QCOMPARE(root->queue().length(), 0);
        QCOMPARE(childNames(*root), QStringList({"sibling"}));
    }

    // A skipped event used to let a later event of the same child through: the
    // child was moved, then mounted a second time by its older add.
    void skippedEventHoldsBackItsChildsLaterEvents()
    {
        auto p = mountedChild("p", *root);
        auto slow = make("slow");
        slow->asyncLoad = true;
        auto c = make("c");
        root->add(slow); // blocks the root
        root->add(c);    // skipped behind it
        p->add(c);       // a move of c, queued after its add
        root->tick();
        QVERIFY(!c->isMounted());
        QCOMPARE(callsOf(log, "c"), QStringList({"onLoad"}));

        slow->loadPromise.finish();
        root->tick();
        QCOMPARE(callsOf(log, "c"),
                 QStringList({"onLoad", "onGameResize", "onMount", "onRemove", "onGameResize", "onMount", "update"}));
        QCOMPARE(c->parent(), p.get());
        QCOMPARE(childNames(*p), QStringList({"c"}));
        QCOMPARE(childNames(*root), QStringList({"p", "slow"}));
    }

    // Add, move and remove in one tick used to lose the removal or fail.
    void removingBeforeMountCancelsQueuedAddAndMove_data()
    {
        QTest::addColumn<bool>("throughNewParent");
        QTest::newRow("removeFromParent") << false;
        QTest::newRow("new parent's remove") << true;
    }

    // Add, move and removal all happen before any tick; both ways of removing must cancel the
    // queued add and the move together.
    void removingBeforeMountCancelsQueuedAddAndMove()
    {
        QFETCH(bool, throughNewParent);
        auto p = mountedChild("p", *root);
        auto c = make("c");
        root->add(c);
        p->add(c);
        if (throughNewParent) {
            p->remove(c);
        } else {
            c->removeFromParent();
        }
        root->tick();
        // The second tick shows that nothing left in the queue mounts c later.
        root->tick();
        QVERIFY(!c->isMounted());
        QVERIFY(!c->parent());
        QCOMPARE(callsOf(log, "c"), QStringList({"onLoad"}));
        QCOMPARE(childNames(*p), QStringList());
        QCOMPARE(childNames(*root), QStringList({"p"}));
    }

    // Removing a component that was never added, from a mounted parent, finds no queued add to
    // cancel and throws a logic_error.
    void removingAStrangerFromMountedParentFails()
    {
        auto c = make("c");
        try {
            root->remove(c);
            QFAIL("no error");
        } catch (const std::logic_error& e) {
            // Only the start of the message is fixed; the rest describes the child.
            QVERIFY(QString::fromUtf8(e.what()).startsWith("Cannot find a lifecycle event Add(child="));
        }
    }

    // Removing itself inside onMount gives its onRemove in the same tick, and the component is
    // never updated.
    void removedFromOwnOnMountIsMountedThenRemoved()
    {
        auto c = make("c");
        c->onMountHook = [](Recorder& self) { self.removeFromParent(); };
        root->add(c);
        root->tick();
        QCOMPARE(callsOf(log, "c"), QStringList({"onLoad", "onGameResize", "onMount", "onRemove"}));
        QVERIFY(!c->isMounted());
    }

    // Removing the game with its view used to reach only the game's own onRemove.
    void finalizeRemovalReachesEveryComponent()
    {
        auto a = make("a");
        auto a1 = make("a1");
        auto a2 = make("a2");
        a->add(a1);
        a->add(a2);
        root->add(a);
        // This tick mounts a and its children as well as b, because a's add is still queued at
        // that point.
        auto b = mountedChild("b", *root);
        auto waiting = make("waiting");
        // waiting is only queued, never mounted, so it gets no onRemove but still loses its
        // parent.
        root->add(waiting);
        log->clear();
        root->finalizeRemoval();
        // The same order as a queued removal: children last to first, each subtree deepest first,
        // and the root last.
        QCOMPARE(*log, QStringList({"b.onRemove", "a2.onRemove", "a1.onRemove", "a.onRemove", "root.onRemove"}));
        for (auto& c : {a, a1, a2, b}) {
            QVERIFY(!c->isMounted());
        }
        QVERIFY(!root->isMounted());
        QVERIFY(root->isRemoved());
        QVERIFY(!waiting->parent());
        QCOMPARE(root->queue().length(), 0);
    }

    // A component without children reports none, and asking a second time gives the same answer.
    void hasChildrenCreatesNoSet()
    {
        Component plain;
        QVERIFY(!plain.hasChildren());
        QVERIFY(!plain.hasChildren());
    }

    void findGameAndKeyIndex()
    {
        auto c = mountedChild("c", *root);
        auto d = mountedChild("d", *c);
        // From a grandchild, both findGame and findRootGame lead up to this root.
        QCOMPARE(d->findGame(), root.get());
        QCOMPARE(d->findRootGame(), root.get());
        const ComponentKey key(401913931);
        root->registerKey(key, d);
        // Looking up with a newly built key holding the same value finds the component, so keys
        // are compared by value.
        QCOMPARE(root->findByKey(ComponentKey(401913931)), d);
        root->unregisterKey(key);
        QVERIFY(!root->findByKey(key));
    }

    // removeWhere tests only the current children: queued is not yet a child, so it stays even
    // though the predicate would match it.
    void removeWhereTakesMatchingCurrentChildren()
    {
        auto a = mountedChild("a", *root);
        auto b = mountedChild("b", *root);
        auto queued = make("queued");
        root->add(queued);
        // The cast holds because every current child of the root here is a Recorder.
        root->removeWhere([](Component& c) { return static_cast<Recorder&>(c).name != "b"; });
        root->tick();
        QCOMPARE(childNames(*root), QStringList({"b", "queued"}));
        QVERIFY(!a->isMounted());
    }

    // Dropping the last outside reference frees the root even while an add and a priority change
    // are still queued.
    void rootDroppedWithChangesQueuedIsFreed()
    {
        std::weak_ptr<TestRoot> weakRoot = root;
        auto c = make("c");
        root->add(c);
        c->setPriority(3);
        root.reset();
        QVERIFY(weakRoot.expired());
    }

    void mixinsAreSeenOnMountAndGameRefIsFound()
    {
        // Built up by hand the way TestRoot::mounted does it: resized, loaded and mounted.
        auto game = std::make_shared<TapCountingRoot>();
        game->onGameResize(Vec2{100, 100});
        game->setLoaded();
        game->setMounted();
        auto button = std::make_shared<Button>();
        // Before the button has joined a game, game() throws a logic_error.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, button->game());
        game->add(button);
        game->add(make("plain"));
        game->tick();
        QCOMPARE(game->tappable, 1);
        QCOMPARE(&button->game(), game.get());
        button->removeFromParent();
        game->tick();
        QCOMPARE(game->tappable, 0);
        // The game found at mount stays available after the button has left the tree.
        QCOMPARE(&button->game(), game.get()); // kept once found
    }
};

QTEST_GUILESS_MAIN(TestComponentLifecycle)
#include "test_component_lifecycle.moc"
