// Pictures made away from the frame: what the frames after a request take and
// when they wait, what a later request drops, that a job which has not
// started never runs once its owner is gone, when no job can be reading any
// more, and what a job that throws leaves.

#include "games/kit/off_frame_recording.h"
#include "support/recording_gate.h"

#include <QAtomicInt>
#include <QThread>
#include <QThreadPool>
#include <QRegularExpression>
#include <QtTest>
#include <memory>
#include <stdexcept>

using random_dot::OffFrameRecording;
using random_dot::RecordingPlace;

class TestOffFrameRecording : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { QThreadPool::globalInstance()->waitForDone(); }

    // Within a frame's time of the request a frame goes on without an
    // unfinished result; after that it waits for it.
    void aFrameGoesOnWithinAFramesTimeThenWaits()
    {
        kittest::RecordingGate gate;
        OffFrameRecording<int> recording;
        qint64 now = 500;
        recording.setClock([&now] { return now; });
        recording.request([] { return 7; });
        QVERIFY(gate.waitForHeld());
        QCOMPARE(recording.takeForFrame(), std::nullopt);
        now += OffFrameRecording<int>::kFrameMs - 1;
        QCOMPARE(recording.takeForFrame(), std::nullopt);
        QVERIFY(recording.isPending());
        gate.open();
        now += 1;
        QCOMPARE(recording.takeForFrame(), std::optional(7));
        QVERIFY(!recording.isPending());
        QCOMPARE(recording.takeForFrame(), std::nullopt);
    }

    void aFinishedResultIsTakenByTheFirstFrame()
    {
        OffFrameRecording<int> recording;
        recording.request([] { return 3; });
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(recording.takeForFrame(), std::optional(3));
    }

    void aLaterRequestDropsWhatAnEarlierOneMakes()
    {
        kittest::RecordingGate gate;
        OffFrameRecording<int> recording;
        QAtomicInt finished;
        recording.request([&finished] {
            finished.ref();
            return 1;
        });
        QVERIFY(gate.waitForHeld()); // running on its worker
        recording.request([] { return 2; });
        QCOMPARE(recording.generation(), quint64(2));
        gate.open();
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(finished.loadAcquire(), 1); // it ran to its end, for nobody
        QCOMPARE(recording.takeForFrame(), std::optional(2));
        QCOMPARE(recording.takeForFrame(), std::nullopt);
    }

    void aWaitRunsAJobNoWorkerHasTaken()
    {
        QThreadPool* pool = QThreadPool::globalInstance();
        const int threads = pool->maxThreadCount();
        pool->setMaxThreadCount(1);
        QThread* ranOn = nullptr;
        {
            kittest::RecordingGate gate;
            OffFrameRecording<int> busy;
            busy.request([] { return 0; }); // holds the only worker
            QVERIFY(gate.waitForHeld());
            OffFrameRecording<int> waiting;
            waiting.request([&ranOn] {
                ranOn = QThread::currentThread();
                return 5;
            });
            QCOMPARE(waiting.takeNow(), std::optional(5));
        }
        pool->setMaxThreadCount(threads);
        QCOMPARE(ranOn, QThread::currentThread());
    }

    void aJobThatHasNotStartedNeverRunsOnceItsOwnerIsGone()
    {
        QThreadPool* pool = QThreadPool::globalInstance();
        const int threads = pool->maxThreadCount();
        pool->setMaxThreadCount(1);
        QAtomicInt ran;
        {
            kittest::RecordingGate gate;
            OffFrameRecording<int> busy;
            busy.request([] { return 0; }); // holds the only worker
            QVERIFY(gate.waitForHeld());
            {
                OffFrameRecording<int> owner;
                owner.request([&ran] {
                    ran.ref();
                    return 1;
                });
            }
            gate.open();
        }
        pool->setMaxThreadCount(threads);
        QCOMPARE(ran.loadAcquire(), 0);
    }

    // A job dropped while it runs still counts until it has ended; a result
    // counts until it is taken.
    void noJobHasEndedWhileOneMayStillRead()
    {
        OffFrameRecording<int> recording;
        QVERIFY(recording.jobsHaveEnded());
        {
            kittest::RecordingGate gate;
            recording.request([] { return 1; });
            QVERIFY(gate.waitForHeld());
            QVERIFY(!recording.jobsHaveEnded());
            recording.cancel();
            QVERIFY(!recording.jobsHaveEnded()); // dropped, but it runs on
            gate.open();
        }
        QVERIFY(recording.jobsHaveEnded());
        recording.request([] { return 2; });
        QThreadPool::globalInstance()->waitForDone();
        QVERIFY(!recording.jobsHaveEnded()); // its result is still to be taken
        QCOMPARE(recording.takeNow(), std::optional(2));
        QVERIFY(recording.jobsHaveEnded());
    }

    void aJobThatThrowsLeavesNoResult_data()
    {
        QTest::addColumn<RecordingPlace>("place");
        QTest::newRow("on a worker") << RecordingPlace::worker;
        QTest::newRow("in place") << RecordingPlace::inPlace;
    }
    // The frames after it go on with what they show, and the next request works.
    void aJobThatThrowsLeavesNoResult()
    {
        QFETCH(RecordingPlace, place);
        OffFrameRecording<int> recording;
        recording.setPlace(place);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be made.*out of dots"));
        recording.request([]() -> int { throw std::runtime_error("out of dots"); });
        QCOMPARE(recording.takeNow(), std::nullopt);
        QVERIFY(!recording.isPending());
        QCOMPARE(recording.latest(), nullptr);
        QCOMPARE(recording.takeForFrame(), std::nullopt);
        recording.request([] { return 4; });
        QCOMPARE(recording.takeNow(), std::optional(4));
    }

    void inPlaceIsDoneInTheRequest()
    {
        OffFrameRecording<int> recording;
        recording.setPlace(RecordingPlace::inPlace);
        QThread* ranOn = nullptr;
        recording.request([&ranOn] {
            ranOn = QThread::currentThread();
            return 9;
        });
        QCOMPARE(ranOn, QThread::currentThread());
        QCOMPARE(*recording.latest(), 9);
        QCOMPARE(recording.takeForFrame(), std::optional(9));
    }
};

QTEST_GUILESS_MAIN(TestOffFrameRecording)
#include "test_off_frame_recording.moc"
