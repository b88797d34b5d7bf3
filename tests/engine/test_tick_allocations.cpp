/*
 * Checks that ticking a ChurnTree, whose movers keep being mounted and unmounted, makes no heap
 * allocations once warmed up, as counted by allocation_counter. The first test shows that the
 * counter does see allocations. A zero count later therefore means nothing was allocated, not that
 * nothing was counted.
 */
#include "churn_tree.h"
#include "support/allocation_counter.h"

#include <QTest>

using namespace enginetest;

class TestTickAllocations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void counterSeesAllocations()
    {
        const std::size_t before = allocation_counter::count();
        // make_shared has to allocate, so the count must rise.
        auto probe = std::make_shared<Mover>();
        QVERIFY(allocation_counter::count() > before);
    }

    void steadyTickWithChurnAllocatesNothing_data()
    {
        QTest::addColumn<int>("components");
        QTest::newRow("1000") << 1000;
        QTest::newRow("10000") << 10000;
    }

    void steadyTickWithChurnAllocatesNothing()
    {
        QFETCH(int, components);
        ChurnTree tree(components);
        // Warm-up: queues and child sets grow to their working size.
        for (int i = 0; i < 400; ++i) {
            tree.tick();
        }
        const std::size_t before = allocation_counter::count();
        for (int i = 0; i < 1000; ++i) {
            tree.tick();
        }
        // Any allocation during the 1000 measured ticks fails the test.
        QCOMPARE(allocation_counter::count() - before, std::size_t(0));
        int mounted = 0;
        for (const auto& m : tree.movers) {
            mounted += m->isMounted() ? 1 : 0;
        }
        QVERIFY(mounted > 0 && mounted < components); // the churn really ran
    }
};

QTEST_GUILESS_MAIN(TestTickAllocations)
#include "test_tick_allocations.moc"
