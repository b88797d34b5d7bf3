// Opens and closes the game view many times with a running game, so the
// sanitizer build catches any leak, use after free or stray callback in the
// view's start-up and teardown.

#include "engine/examples/demo_window.h"
#include "engine/examples/moving_rectangle_game.h"
#include "game_fixture.h"
#include "support/hang_guard.h"

#include <QTest>

using namespace enginetest;
using pyrixdemo::MovingRectangleGame;

namespace {
class CountingGame : public MovingRectangleGame {
public:
    explicit CountingGame(int& disposed) : disposed(disposed) {}
    void onDispose() override { ++disposed; }
    int& disposed;
};
} // namespace

class TestGameWidgetChurn : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void openAndCloseTheViewFiftyTimes()
    {
        int disposed = 0;
        FakeClock time;
        for (int round = 0; round < 50; ++round) {
            auto game = std::make_shared<CountingGame>(disposed);
            std::weak_ptr<CountingGame> weak = game;
            {
                pyrixdemo::DemoWindow window(game, GameWidget::Options{.clock = time.clock()});
                window.resize(320 + round, 200);
                window.show();
                QVERIFY(QTest::qWaitForWindowExposed(&window));
                QTRY_VERIFY_WITH_TIMEOUT(window.gameWidget().renderBox(), kittest::kHangGuardMs);
                for (int frame = 0; frame < 3; ++frame) {
                    time.advance(0.016);
                    window.gameWidget().renderBox()->gameLoop()->ticker()->tick();
                }
                QTest::keyPress(&window.gameWidget(), Qt::Key_Up);
                window.gameWidget().repaint();
                if (round % 2) {
                    // Half the rounds close with a repaint and a frame still queued.
                    window.gameWidget().update();
                }
            }
            QVERIFY(game->isRemoved());
            QVERIFY(!game->red().isMounted());
            game.reset();
            QVERIFY(weak.expired());
            QCoreApplication::processEvents();
        }
        QCOMPARE(disposed, 50);
    }
};

QTEST_MAIN(TestGameWidgetChurn)
#include "test_game_widget_churn.moc"
