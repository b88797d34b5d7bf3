/*
 * Checks that AppLifecycle turns the toolkit's application states into its own sequence of states,
 * emitting every state that lies between the old one and the new one. It also checks that quitting
 * ends in detached and ignores anything after it, and that the shared instance follows
 * QApplication's own signal. Each test records stateChanged with a QSignalSpy and reads the steps
 * back as names through steps.
 */
#include "platform/app_lifecycle.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// Maps each recorded stateChanged emission to its state name, in the order emitted; the state is
// the first argument of each call.
QStringList steps(const QSignalSpy& spy)
{
    QStringList names;
    for (const QList<QVariant>& call : spy)
        names << lifecycleStateName(call.first().value<AppLifecycleState>());
    return names;
}
} // namespace

class TestAppLifecycle : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void changesPassEveryStateBetween_data()
    {
        // The states are stored as int and cast back to Qt::ApplicationState in the test.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("losing focus") << int(Qt::ApplicationActive) << int(Qt::ApplicationInactive)
                                      << QStringList{"inactive"};
        QTest::newRow("minimised") << int(Qt::ApplicationActive) << int(Qt::ApplicationHidden)
                                   << QStringList{"inactive", "hidden"};
        QTest::newRow("suspended") << int(Qt::ApplicationActive) << int(Qt::ApplicationSuspended)
                                   << QStringList{"inactive", "hidden", "paused"};
        QTest::newRow("restored") << int(Qt::ApplicationHidden) << int(Qt::ApplicationActive)
                                  << QStringList{"inactive", "resumed"};
        QTest::newRow("unchanged") << int(Qt::ApplicationActive) << int(Qt::ApplicationActive) << QStringList{};
    }

    void changesPassEveryStateBetween()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, expected);
        AppLifecycle lifecycle;
        // The first change sets the starting state before the spy exists, so only the steps of the
        // second change are recorded; Hidden to Active, for example, records "inactive" and then
        // "resumed".
        lifecycle.applicationStateChanged(Qt::ApplicationState(from));
        QSignalSpy spy(&lifecycle, &AppLifecycle::stateChanged);
        lifecycle.applicationStateChanged(Qt::ApplicationState(to));
        QCOMPARE(steps(spy), expected);
    }

    void quittingEndsInDetachedAndNothingFollows()
    {
        AppLifecycle lifecycle;
        QSignalSpy spy(&lifecycle, &AppLifecycle::stateChanged);
        lifecycle.applicationQuitting();
        // This state change and the second quit come after detached, and neither may add a step.
        lifecycle.applicationStateChanged(Qt::ApplicationActive);
        lifecycle.applicationQuitting();
        QCOMPARE(steps(spy), QStringList{"detached"});
        QCOMPARE(lifecycle.state(), AppLifecycleState::detached);
    }

    void followsTheApplication()
    {
        AppLifecycle& lifecycle = AppLifecycle::instance();
        QSignalSpy spy(&lifecycle, &AppLifecycle::stateChanged);
        // The toolkit's own signal, as the platform would send it.
        Q_EMIT qApp->applicationStateChanged(Qt::ApplicationSuspended);
        QCOMPARE(lifecycle.state(), AppLifecycleState::paused);
        Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(lifecycle.state(), AppLifecycleState::resumed);
        // At least two rather than an exact count, since what the shared instance emits depends on
        // the state it held before this test.
        QVERIFY(spy.count() >= 2);
    }
};

QTEST_MAIN(TestAppLifecycle)
#include "test_app_lifecycle.moc"
