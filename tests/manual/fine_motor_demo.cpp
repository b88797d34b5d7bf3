// Not a test: a fine-motor game on its game page in a window, played a little
// by a script, for looking at under Xvfb.
//   bin/fine_motor_demo tap      the blinking point: instructions, then play with a hit every few seconds
//   bin/fine_motor_demo connect  the point pairs: instructions, then a drag held half way
//   bin/fine_motor_demo memory   the memory pairs: instructions, preview, then a mismatch and a match
// With a folder as the second argument the window saves itself there a moment
// with its first card (card.png) and a moment after each scripted move (step<n>.png).

#include "games/fine_stimulation/game1/game1_widget.h"
#include "games/fine_stimulation/game2/game2_widget.h"
#include "games/fine_stimulation/memory_match/memory_match_widget.h"
#include "games/kit/overlay_message.h"
#include "pages/game_lists.h"
#include "pages/game_page.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

QPoint inWindow(QWidget* window, GameScreenFrame* screen, const pyrix::Vec2& canvas)
{
    return screen->gameView()->mapTo(window, QPointF(canvas.x(), canvas.y()).toPoint());
}

void pressFirstCardButton(GameScreenFrame* screen)
{
    if (auto* card = qobject_cast<OverlayMessage*>(screen->overlay().value())) {
        QWidget* button = card->buttons().front();
        QTest::mouseClick(button->window()->windowHandle(), Qt::LeftButton, {},
                          button->mapTo(button->window(), button->rect().center()));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("tap");
    const QString shots = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const int entry = what == QLatin1String("connect") ? 1 : what == QLatin1String("memory") ? 2 : 0;
    QWidget window;
    window.resize(1280, 720);
    auto* page = new GamePage(gameList1().at(entry), &window);
    page->resize(window.size());
    auto* screen = qobject_cast<GameScreenFrame*>(page->gameScreen());
    window.show();

    if (!shots.isEmpty())
        QTimer::singleShot(2300, &window, [&window, shots] { window.grab().save(shots + QStringLiteral("/card.png")); });
    QTimer::singleShot(2500, screen, [screen] { pressFirstCardButton(screen); });
    auto* script = new QTimer(screen);
    int step = 0;
    QObject::connect(script, &QTimer::timeout, screen, [&, screen] {
        ++step;
        if (!shots.isEmpty())
            QTimer::singleShot(300, &window, [&window, shots, at = step] {
                window.grab().save(shots + QStringLiteral("/step%1.png").arg(at));
            });
        if (auto* tap = qobject_cast<game1::Game1Widget*>(screen)) {
            if (step % 3 == 0 && tap->game().currentTarget)
                QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                                  inWindow(&window, screen, tap->game().currentTarget->position()));
        } else if (auto* connect = qobject_cast<game2::Game2Widget*>(screen)) {
            if (step == 2 && connect->game().point1) {
                const pyrix::Vec2 a = connect->game().point1->position();
                const pyrix::Vec2 b = connect->game().point2->position();
                QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, inWindow(&window, screen, a));
                QTest::mouseMove(window.windowHandle(), inWindow(&window, screen, (a + b) / 2));
            }
        } else if (auto* memory = qobject_cast<memory_match::MemoryMatchWidget*>(screen)) {
            auto& game = memory->game();
            auto centre = [&](int i) { return game.cards[i]->position() + game.cards[i]->size() / 2; };
            auto click = [&](int i) {
                QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, inWindow(&window, screen, centre(i)));
            };
            if (step == 12 || step == 16) {
                // A mismatch first, then a match.
                int other = 1;
                while ((game.cards[other]->imagePath == game.cards[0]->imagePath) == (step == 12))
                    ++other;
                click(0);
                click(other);
            }
        }
    });
    QTimer::singleShot(3000, screen, [script] { script->start(1000); });
    return app.exec();
}
