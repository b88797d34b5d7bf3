/*
 * Tests window placement and setup. centredWindowPosition takes a window size, the displays' full
 * and available areas, a fallback index and the cursor, and returns the window's top-left corner
 * centred on a display. startWindowSetup has to end with a visible window in the normal state, at
 * its default size, with its minimum and maximum sizes enforced.
 */
#include "support/hang_guard.h"
#include "window_setup.h"

#include <QWidget>
#include <QtTest>

class TestWindowSetup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void centresOnTheDisplayUnderTheCursor_data()
    {
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QPoint>("expected");
        // Primary 1920x1080 with a 40 px task bar at the bottom; second display to its right.
        QTest::newRow("cursor on primary") << QPoint(100, 100) << QPoint(320, 160);
        QTest::newRow("cursor on second display") << QPoint(2500, 300) << QPoint(1920 + 320, 180);
        QTest::newRow("cursor on no display") << QPoint(-500, -500) << QPoint(320, 160);
    }

    void centresOnTheDisplayUnderTheCursor()
    {
        QFETCH(QPoint, cursor);
        QFETCH(QPoint, expected);
        const std::vector<DisplayArea> displays{
            {QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
            {QRect(1920, 0, 1920, 1080), QRect()},
        };
        QCOMPARE(centredWindowPosition(QSize(1280, 720), displays, 0, cursor), expected);
    }

    void windowEndsNormalSizedAndLimited()
    {
        QWidget window;
        // Starting maximised shows that the setup clears that state.
        window.setWindowState(Qt::WindowMaximized);
        startWindowSetup(&window);
        QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), kittest::kHangGuardMs);
        QCOMPARE(window.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen),
                 Qt::WindowStates());
        QCOMPARE(window.size(), QSize(1280, 720));
        QCOMPARE(window.minimumSize(), QSize(1024, 576));
        QCOMPARE(window.maximumSize(), QSize(1366, 768));
        window.resize(800, 400);
        // Resizing below the minimum or above the maximum is clamped to those bounds.
        QCOMPARE(window.size(), QSize(1024, 576));
        window.resize(2000, 2000);
        QCOMPARE(window.size(), QSize(1366, 768));
    }
};

QTEST_MAIN(TestWindowSetup)
#include "test_window_setup.moc"
