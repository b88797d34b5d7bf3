#define QTEST_QPA_MOUSE_HANDLING

// Every native entry of the catalogue down the road a patient takes, three
// times: the card, the game page, the screen's own dialogs answered, play, and
// the way out. Round one closes while the first dialog is up, round two closes
// while playing (the close button and the exit confirmation), round three plays
// into the daily limit. After each round nothing of the closed game may be
// left: no object of it alive, no component of it still mounted (each had its
// onRemove), no timer of it firing, and no Qt warning about our objects.
//
// A second pass plays every entry as a restless patient does, several rounds
// each: seeded random taps, drags and keys at random moments, then the close
// button, the game left running under the exit confirmation for a random
// while (its timers fire, it may end and open its own dialogs), and "退出". The
// confirmation stays the top route and "退出" always leads back to the catalogue.
//
// Entries join by being switched on in the catalogue; stand-in screens are
// counted and listed. ZEVU_TEST_SHARD ("3") picks one catalogue list, so that the
// lists run as processes side by side.

#include "engine/components/core/mounted_components.h"
#include "pages/exit_confirm_card.h"
#include "pages/game_lists.h"
#include "pages/pending_game_screen.h"
#include "pages_fixture.h"
#include "support/hang_guard.h"
#include "support/screen_player.h"
#include "support/window_click.h"

#include <QElapsedTimer>
#include <QGesture>
#include <QHash>
#include <QInputDevice>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

using namespace pagestest;

namespace {

constexpr int kFrames = 120;
// Frames a screen that asks something first runs before it asks, at most.
constexpr int kFramesBeforeAFirstCard = 30;
// How long the event loop is watched after a round for anything of the game still firing.
constexpr int kAfterRoundMs = 300;

enum class Round { closeDuringFirstDialog, closeWhilePlaying, limitWhilePlaying };

const char* roundName(Round round)
{
    switch (round) {
    case Round::closeDuringFirstDialog: return "close during the first dialog";
    case Round::closeWhilePlaying: return "close while playing";
    case Round::limitWhilePlaying: return "daily limit while playing";
    }
    return "";
}

const std::vector<GameInfo>& catalogueList(int list)
{
    using List = const std::vector<GameInfo>& (*)();
    static const List lists[] = {gameList1, gameList2, gameList3, gameList4,
                                 gameList5, gameList6, gameList7, gameList8};
    return lists[list - 1]();
}

// Lists 1 to 5 hold the native screens; the web games of lists 6 to 8 have tests of their own.
QList<int> listsToSoak()
{
    const QList<int> lists{1, 2, 3, 4, 5};
    const int shard = qEnvironmentVariableIntValue("ZEVU_TEST_SHARD");
    return lists.contains(shard) ? QList<int>{shard} : lists;
}

// Qt's warnings about our objects are faults: a connect to nothing, a painter on
// a device it cannot paint, a widget misused. Qt logs on the thread that warns
// (a worker, the test's watchdog), so they are noted under a lock.
class Faults {
public:
    void note(QtMsgType type, const QString& message)
    {
        const std::lock_guard lock(mutex_);
        if (type != QtDebugMsg && type != QtInfoMsg && ours_.match(message).hasMatch())
            list_ << message;
    }
    QStringList take()
    {
        const std::lock_guard lock(mutex_);
        return std::exchange(list_, {});
    }

private:
    std::mutex mutex_;
    const QRegularExpression ours_{QStringLiteral("\\b(QObject|QPainter|QWidget)\\b|failed to load")};
    QStringList list_;
};

Faults& faults()
{
    static Faults value;
    return value;
}

// Stored before watchMessages is installed: another thread may log at once.
std::atomic<QtMessageHandler> previousHandler{nullptr};

void watchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    faults().note(type, message);
    previousHandler.load()(type, context, message);
}

QString describe(const QObject* object)
{
    QString text = QString::fromLatin1(object->metaObject()->className());
    if (!object->objectName().isEmpty())
        text += QLatin1Char('"') + object->objectName() + QLatin1Char('"');
    for (const QObject* parent = object->parent(); parent; parent = parent->parent())
        text += QStringLiteral(" in ") + QString::fromLatin1(parent->metaObject()->className());
    return text;
}

// Counts the timer events delivered while recording, by receiver. A receiver is
// described when it fires: a single-shot timer deletes itself right after.
class TimerWatch : public QObject {
public:
    struct Fired {
        int count = 0;
        QString receiver;
    };

    TimerWatch() { qApp->installEventFilter(this); }
    ~TimerWatch() override { qApp->removeEventFilter(this); }

    void record(int ms)
    {
        fired_.clear();
        recording_ = true;
        QTest::qWait(ms);
        recording_ = false;
    }
    const QHash<QObject*, Fired>& fired() const { return fired_; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (recording_ && event->type() == QEvent::Timer) {
            Fired& fired = fired_[receiver];
            if (fired.count++ == 0)
                fired.receiver = describe(receiver);
        }
        return false;
    }

private:
    bool recording_ = false;
    QHash<QObject*, Fired> fired_;
};

// What Qt makes on its own and keeps: the gestures of gone widgets, kept for
// reuse, and the input device that the first mouse event registers.
bool isQtsOwn(const QObject* object)
{
    return qobject_cast<const QGesture*>(object) || qobject_cast<const QInputDevice*>(object);
}

// Every object the round could have made: the window's tree, the application's
// children and any other top-level widget.
QList<QObject*> everyObject(QWidget* window)
{
    QList<QObject*> objects{window};
    objects += window->findChildren<QObject*>();
    objects += qApp->findChildren<QObject*>();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top != window && !window->isAncestorOf(top)) {
            objects << top;
            objects += top->findChildren<QObject*>();
        }
    }
    return objects;
}

struct SoakTally {
    int entries = 0;
    int rounds = 0;
    QStringList standIns;
    QElapsedTimer clock;
};

SoakTally& tally()
{
    static SoakTally value;
    return value;
}

} // namespace

class TestEntrySoak : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Qt's default handler for the moment between the two.
        previousHandler.store(qInstallMessageHandler(nullptr));
        qInstallMessageHandler(watchMessages);
        loadSettings();
        GameTimeWidget::setTickIntervalForTesting(kManualTicks);
        tally().clock.start();
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(previousHandler.load());
        qInfo().noquote() << QStringLiteral("soaked %1 entries in %2 rounds, %3 stand-ins, in %4 s")
                                 .arg(tally().entries)
                                 .arg(tally().rounds)
                                 .arg(tally().standIns.size())
                                 .arg(tally().clock.elapsed() / 1000.0, 0, 'f', 1);
        if (!tally().standIns.isEmpty())
            qInfo().noquote() << "stand-ins:" << tally().standIns.join(QStringLiteral(", "));
    }

    void everyNativeEntry_data() { entryRows(); }

    void everyNativeEntry()
    {
        QFETCH(int, list);
        QFETCH(int, index);
        QFETCH(bool, standIn);
        const GameInfo& info = catalogueList(list).at(size_t(index));
        if (standIn) {
            tally().standIns << info.name;
            QSKIP("a stand-in screen");
        }
        ++tally().entries;
        Catalogue catalogue;
        TimerWatch timers;
        // What fires on the idle catalogue is the baseline.
        timers.record(kAfterRoundMs);
        const QSet<QObject*> idle(timers.fired().keyBegin(), timers.fired().keyEnd());

        for (Round round : {Round::closeDuringFirstDialog, Round::closeWhilePlaying, Round::limitWhilePlaying}) {
            playRound(catalogue, info, round, timers, idle);
            if (QTest::currentTestFailed())
                return;
            ++tally().rounds;
        }
    }

    void everyNativeEntryLeavesWhateverThePatientDid_data() { entryRows(); }

    void everyNativeEntryLeavesWhateverThePatientDid()
    {
        QFETCH(int, list);
        QFETCH(int, index);
        QFETCH(bool, standIn);
        const GameInfo& info = catalogueList(list).at(size_t(index));
        if (standIn)
            QSKIP("a stand-in screen");
        Catalogue catalogue;
        for (int round = 0; round < kRestlessRounds; ++round) {
            QRandomGenerator random(quint32(qHash(info.name)) ^ quint32(round * 7919));
            restlessRound(catalogue, info, random, QStringLiteral("%1, restless round %2").arg(info.name).arg(round + 1));
            if (QTest::currentTestFailed())
                return;
        }
    }

private:
    static constexpr int kRestlessRounds = 6;

    static void entryRows()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("standIn");
        for (int list : listsToSoak()) {
            const std::vector<GameInfo>& entries = catalogueList(list);
            for (size_t i = 0; i < entries.size(); ++i) {
                const std::unique_ptr<QWidget> screen(entries[i].widget.create());
                const bool standIn = qobject_cast<PendingGameScreen*>(screen.get()) != nullptr;
                const QByteArray tag = QStringLiteral("%1.%2 %3").arg(list).arg(i + 1).arg(entries[i].name).toUtf8();
                QTest::newRow(tag.constData()) << list << int(i) << standIn;
            }
        }
    }

    // Opens the entry, plays it restlessly for a random number of frames, and
    // leaves through the close button and "退出" while the game runs on.
    void restlessRound(Catalogue& catalogue, const GameInfo& info, QRandomGenerator& random, const QString& where)
    {
        freshDay();
        catalogue.tapCard(info.name, info.type);
        ScreenPlayer cardPlayer(catalogue.navigator, nullptr);
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         if (catalogue.gamePage())
                             return true;
                         if (QWidget* layer = cardPlayer.askingLayer())
                             cardPlayer.answer(layer);
                         return false;
                     },
                     kittest::kHangGuardMs),
                 qPrintable(where + QStringLiteral(": the game page did not open")));
        QPointer<GamePage> page = catalogue.gamePage();
        QVERIFY2(QTest::qWaitFor([&] { return page && page->mapTo(page->window(), QPoint(0, 0)).x() == 0; },
                                 kittest::kHangGuardMs),
                 qPrintable(where + QStringLiteral(": the game page did not slide in")));
        ScreenPlayer player(catalogue.navigator, page->gameScreen());

        // Play: the screen's questions answered, restless input at random moments.
        for (int frames = random.bounded(20, 150); frames > 0 && page; --frames) {
            if (QWidget* layer = player.askingLayer()) {
                player.answer(layer);
                QCoreApplication::processEvents();
                continue;
            }
            player.randomInput(random);
            if (!player.driveFrame(random.bounded(1, 30) / 60.0))
                QTest::qWait(16);
        }
        QVERIFY2(page, qPrintable(where + QStringLiteral(": the page closed by itself")));
        // What the patient answers before reaching the close button: a card of the
        // navigator lies over it; the screen's own slot card does not.
        for (int answered = 0; catalogue.dialogOnTop() && answered < 12; ++answered) {
            player.answer(catalogue.navigator.top());
            QCoreApplication::processEvents();
        }
        QVERIFY2(!catalogue.dialogOnTop(), qPrintable(where + QStringLiteral(": a dialog would not go")));

        kittest::clickCentreOf(page->findChild<QWidget*>(QStringLiteral("closeButton")));
        QVERIFY2(qobject_cast<ExitConfirmCard*>(catalogue.navigator.top()),
                 qPrintable(where + QStringLiteral(": the close button did not ask")));
        // The patient reads the question while the game goes on under it.
        for (int frames = random.bounded(0, 180); frames > 0; --frames) {
            player.driveFrame(random.bounded(1, 40) / 60.0);
            if (random.bounded(16) == 0)
                QTest::qWait(random.bounded(10, 80)); // the screens' own timers fire meanwhile
        }
        QVERIFY2(qobject_cast<ExitConfirmCard*>(catalogue.navigator.top()),
                 qPrintable(QStringLiteral("%1: the exit confirmation is not on top; on top: %2 (%3)")
                                .arg(where, describe(catalogue.navigator.top()),
                                     ScreenPlayer::buttonTexts(catalogue.navigator.top()).join(u'|'))));
        BLTextView* exit = findButton(catalogue.navigator.top(), QStringLiteral("退出"));
        QVERIFY2(exit, qPrintable(where));
        kittest::clickCentreOf(exit);
        QVERIFY2(QTest::qWaitFor([&] { return page.isNull(); }, kittest::kHangGuardMs),
                 qPrintable(where + QStringLiteral(": \"退出\" did not leave the page")));
        QCOMPARE(catalogue.navigator.topPage(), catalogue.page);
        QVERIFY2(!catalogue.dialogOnTop(), qPrintable(where + QStringLiteral(": a dialog stayed open")));
    }

    void playRound(Catalogue& catalogue, const GameInfo& info, Round round, TimerWatch& timers,
                   const QSet<QObject*>& idle)
    {
        const QString where = info.name + QStringLiteral(", ") + QString::fromLatin1(roundName(round));
        freshDay();
        if (round == Round::limitWhilePlaying)
            GameTimeManager::instance().setTime(info.type, kDailyTrainingLimitSeconds - 1);
        const long mountedBefore = pyrix::mountedComponentCount();
        faults().take();
        const QList<QObject*> existing = everyObject(catalogue.navigator.window());
        const QSet<QObject*> before(existing.begin(), existing.end());

        // The card, and what it asks before the page opens.
        catalogue.tapCard(info.name, info.type);
        ScreenPlayer cardPlayer(catalogue.navigator, nullptr);
        const bool opened = QTest::qWaitFor(
            [&] {
                if (catalogue.gamePage())
                    return true;
                if (QWidget* layer = cardPlayer.askingLayer())
                    cardPlayer.answer(layer);
                return false;
            },
            kittest::kHangGuardMs);
        QVERIFY2(opened, qPrintable(where + QStringLiteral(": the game page did not open")));
        QPointer<GamePage> page = catalogue.gamePage();
        // A player acts once the page has slid in: a screen that asks nothing
        // first is otherwise tapped while it still lies beside the window.
        QVERIFY2(QTest::qWaitFor([&] { return page && page->mapTo(page->window(), QPoint(0, 0)).x() == 0; },
                                 kittest::kHangGuardMs),
                 qPrintable(where + QStringLiteral(": the game page did not slide in")));
        ScreenPlayer player(catalogue.navigator, page->gameScreen());

        if (round == Round::closeDuringFirstDialog) {
            // Screens that ask nothing first are closed once they have run some
            // frames: a first card opens after the first frame, counted, not timed.
            bool asked = false;
            for (int n = 0; n < kFramesBeforeAFirstCard && !(asked = player.askingLayer() != nullptr); ++n) {
                if (!player.driveFrame())
                    QTest::qWait(16);
                QCoreApplication::processEvents();
            }
            if (!asked)
                qInfo().noquote() << info.name << "asks nothing before play";
        } else {
            const int frames = play(player, page);
            QVERIFY2(frames >= kFrames, qPrintable(QStringLiteral("%1: %2 frames; asking: %3")
                                                      .arg(where)
                                                      .arg(frames)
                                                      .arg(player.askingLayer()
                                                               ? ScreenPlayer::buttonTexts(player.askingLayer()).join(u'|')
                                                               : QStringLiteral("nothing"))));
        }

        // Everything the round made, taken just before the way out.
        std::vector<QPointer<QObject>> made;
        for (QObject* object : everyObject(catalogue.navigator.window()))
            if (!before.contains(object) && !isQtsOwn(object))
                made.emplace_back(object);

        if (round == Round::limitWhilePlaying) {
            page->timeWidget()->tick();
            QVERIFY2(catalogue.dialogTexts().contains(QStringLiteral("今日训练时长已达上限，请更换其他科目或明天再来")),
                     qPrintable(where));
            catalogue.tapButton(QStringLiteral("好的"));
        } else {
            if (round == Round::closeDuringFirstDialog)
                page->showExitConfirmDialog(); // what the close button and the back action do
            else
                kittest::clickCentreOf(page->findChild<QWidget*>(QStringLiteral("closeButton")));
            QVERIFY2(qobject_cast<ExitConfirmCard*>(catalogue.navigator.top()), qPrintable(where));
            catalogue.tapButton(QStringLiteral("退出"));
        }
        QVERIFY2(QTest::qWaitFor([&] { return page.isNull(); }, kittest::kHangGuardMs),
                 qPrintable(where + QStringLiteral(": the game page was not deleted")));
        QCOMPARE(catalogue.navigator.topPage(), catalogue.page);
        QVERIFY2(!catalogue.dialogOnTop(), qPrintable(where + QStringLiteral(": a dialog stayed open")));

        // The slide out ends, then the event loop runs a while with nothing of the game left.
        timers.record(kAfterRoundMs);
        QStringList firing;
        for (auto it = timers.fired().cbegin(); it != timers.fired().cend(); ++it)
            // The animation driver is Qt's one clock of every animation; the page's slide out runs on it.
            // What lived before the round is not the game's (Qt's font cache, say, cleans up on a
            // timer of its own now and then).
            // A plain QObject's timer events reach QObject::timerEvent, which runs nothing, and Qt's
            // process-wide pixmap cache, made on first use, trims itself on a timer.
            if (!idle.contains(it.key()) && !before.contains(it.key())
                && !it->receiver.startsWith(QStringLiteral("QDefaultAnimationDriver"))
                && it->receiver != QStringLiteral("QObject") && it->receiver != QStringLiteral("QPMCache"))
                firing << QStringLiteral("%1 x%2").arg(it->receiver).arg(it->count);
        QStringList alive;
        for (const QPointer<QObject>& object : made)
            if (object)
                alive << describe(object);

        QVERIFY2(alive.isEmpty(), qPrintable(where + QStringLiteral(": still alive: ") + alive.join(QStringLiteral("; "))));
        QVERIFY2(firing.isEmpty(), qPrintable(where + QStringLiteral(": still firing: ") + firing.join(QStringLiteral("; "))));
        QVERIFY2(pyrix::mountedComponentCount() == mountedBefore,
                 qPrintable(QStringLiteral("%1: %2 components never had their removal")
                                .arg(where)
                                .arg(pyrix::mountedComponentCount() - mountedBefore)));
        const QStringList faulty = faults().take();
        QVERIFY2(faulty.isEmpty(), qPrintable(where + QStringLiteral(": ") + faulty.join(u'\n')));
    }

    // Answers what the screen asks, then plays: the frames of the game views, or
    // of the screen's own timers when it has no engine view. The frames played.
    int play(ScreenPlayer& player, const QPointer<GamePage>& page)
    {
        int frames = 0;
        for (int n = 0; frames < kFrames && n < 4 * kFrames && page; ++n) {
            if (QWidget* layer = player.askingLayer()) {
                player.answer(layer);
                QTest::qWait(20);
                continue;
            }
            player.scriptedInput(frames);
            if (!player.driveFrame())
                QTest::qWait(16);
            ++frames;
        }
        return frames;
    }
};

QTEST_MAIN(TestEntrySoak)
#include "test_entry_soak.moc"
