/*
 * Tests RecycledQueue, a ring of reusable item slots that starts with 8 slots. Adding past an end
 * that has not wrapped appends a single slot, while a full queue whose contents wrap grows by
 * several slots at its start. Removal goes through the queue's iterator. Removing the first
 * element moves the start forward, while removing any other element leaves a hole that still
 * counts in length until the walk ends. Elements appended during a walk are reached by that same
 * walk, even when the buffer grows.
 */
#include "engine/components/core/recycled_queue.h"

#include <QTest>
#include <vector>

using pyrix::RecycledQueue;

namespace {
// Minimal element: a value the tests set through addLast, and a dispose that resets it to -1.
struct Item {
    int value = -1;
    void dispose() { value = -1; }
};

// iterator() returns a reference to an iterator the queue owns, and this loop drives it to the end
// of the queue.
std::vector<int> walk(RecycledQueue<Item>& queue)
{
    std::vector<int> seen;
    for (auto& q = queue.iterator(); q.moveNext();) {
        seen.push_back(q.current().value);
    }
    return seen;
}

// Appends from..to−1 by writing into each slot that addLast returns.
void push(RecycledQueue<Item>& queue, int from, int to)
{
    for (int i = from; i < to; ++i) {
        queue.addLast().value = i;
    }
}

// The half-open range from..to−1, for comparing against walks.
std::vector<int> range(int from, int to)
{
    std::vector<int> v;
    for (int i = from; i < to; ++i) {
        v.push_back(i);
    }
    return v;
}

// Fills the list to `slots` elements, then shifts the queue so it wraps past
// the end of the list with every slot in use.
void fillWrapped(RecycledQueue<Item>& queue, int slots)
{
    push(queue, 0, slots);
    QCOMPARE(queue.slotCount(), slots);
    int removed = 0;
    // Removing the three front elements moves the start to slot 3. The three values pushed next
    // fill slots 0–2, so the queue holds 3..slots+2, wrapped, with no free slot.
    for (auto& q = queue.iterator(); q.moveNext() && removed < 3; ++removed) {
        q.removeCurrent();
    }
    push(queue, slots, slots + 3);
    QCOMPARE(queue.length(), slots);
    QCOMPARE(queue.slotCount(), slots);
}
} // namespace

class TestRecycledQueue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The first 8 adds fill slots 0–7 without wrapping, so the ninth appends exactly one slot and
    // the count goes from 8 to 9.
    void runningOffTheEndFromSlotZeroAppendsOneSlot()
    {
        RecycledQueue<Item> queue;
        QCOMPARE(queue.slotCount(), 8);
        push(queue, 0, 9);
        QCOMPARE(queue.slotCount(), 9);
        QCOMPARE(queue.length(), 9);
        QCOMPARE(walk(queue), range(0, 9));
    }

    // The rows show a full, wrapped queue doubling at 20 and 31 slots, while 40 slots grow by 32
    // to 72.
    void fullWrappedQueueGrowsAtItsStart_data()
    {
        QTest::addColumn<int>("slots");
        QTest::addColumn<int>("grown");
        QTest::newRow("20 slots double") << 20 << 40;
        QTest::newRow("31 slots double") << 31 << 62;
        QTest::newRow("40 slots get 32") << 40 << 72;
    }

    // After fillWrapped, this add finds every slot in use. The walk still yields 3..slots+3 in
    // order, so the wrapped elements keep their order across the growth.
    void fullWrappedQueueGrowsAtItsStart()
    {
        QFETCH(int, slots);
        QFETCH(int, grown);
        RecycledQueue<Item> queue;
        fillWrapped(queue, slots);
        queue.addLast().value = slots + 3;
        QCOMPARE(queue.slotCount(), grown);
        QCOMPARE(walk(queue), range(3, slots + 4));
    }

    void removingFirstMovesStartRemovingOthersLeavesHole()
    {
        RecycledQueue<Item> queue;
        push(queue, 0, 5);
        auto& q = queue.iterator();
        QVERIFY(q.moveNext());
        q.removeCurrent(); // 0, the first
        QCOMPARE(queue.length(), 4);
        QVERIFY(q.moveNext());
        QVERIFY(q.moveNext());
        q.removeCurrent(); // 2, in the middle
        QCOMPARE(queue.length(), 4); // the hole still counts during the walk
        // Finishing the walk clears the hole, and only then does length drop to 3.
        while (q.moveNext()) {
        }
        QCOMPARE(queue.length(), 3);
        QCOMPARE(walk(queue), std::vector<int>({1, 3, 4}));
        // The disposed slot is reused without growth.
        push(queue, 5, 10);
        // 3 live elements plus 5 new ones exactly fill the 8 existing slots, the freed ones
        // included.
        QCOMPARE(queue.slotCount(), 8);
        QCOMPARE(walk(queue), std::vector<int>({1, 3, 4, 5, 6, 7, 8, 9}));
    }

    // Each visit appends one more value until 11 has been added, growing the buffer past 8 slots
    // in mid-walk. The walk still visits all twelve values in order.
    void appendDuringWalkIsReached()
    {
        RecycledQueue<Item> queue;
        push(queue, 0, 2);
        std::vector<int> seen;
        int next = 2;
        for (auto& q = queue.iterator(); q.moveNext();) {
            seen.push_back(q.current().value);
            if (next < 12) {
                queue.addLast().value = next++; // grows past 8 slots mid-walk
            }
        }
        QCOMPARE(seen, range(0, 12));
    }

    // Starting from the full, wrapped queue 3..10, even values are removed as they are visited.
    // Removing 4 leaves a hole, because 3 is still in front of it. Appending 100 at value 5 forces
    // growth while that hole exists. The walk sees each value once, 100 included, and a later walk
    // shows only the odd survivors and 100.
    void growthDuringWalkWithHolesKeepsOrder()
    {
        RecycledQueue<Item> queue;
        fillWrapped(queue, 8); // queue 3..10 wraps
        std::vector<int> seen;
        int next = 100;
        for (auto& q = queue.iterator(); q.moveNext();) {
            const int v = q.current().value;
            seen.push_back(v);
            if (v % 2 == 0 && v < 100) {
                q.removeCurrent();
            }
            if (v == 5) {
                queue.addLast().value = next++; // every slot is in use: grows at the start
            }
        }
        QCOMPARE(seen, std::vector<int>({3, 4, 5, 6, 7, 8, 9, 10, 100}));
        QCOMPARE(walk(queue), std::vector<int>({3, 5, 7, 9, 100}));
    }

    // Removing the only element empties the queue at once and ends the walk. A later add starts
    // the queue again from one element.
    void removingTheOnlyElementEmptiesTheQueue()
    {
        RecycledQueue<Item> queue;
        push(queue, 0, 1);
        auto& q = queue.iterator();
        QVERIFY(q.moveNext());
        q.removeCurrent();
        QVERIFY(queue.isEmpty());
        QVERIFY(!q.moveNext());
        push(queue, 1, 2);
        QCOMPARE(walk(queue), std::vector<int>({1}));
    }
};

QTEST_GUILESS_MAIN(TestRecycledQueue)
#include "test_recycled_queue.moc"
