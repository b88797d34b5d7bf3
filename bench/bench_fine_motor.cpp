// Not a test: the frame cost of the fine-motor games' busiest scenes at
// 1280×720: each game's pieces over every raster pattern of a 24-s cycle, with
// a firework burst every half second, update + render into a QImage. Prints the
// median and the worst frame per pattern and over the whole cycle. Run by hand:
//   QT_QPA_PLATFORM=offscreen bin/bench_fine_motor

#include "engine/game/game_render_box.h"
#include "engine/widget/game_widget.h"
#include "games/fine_stimulation/game1/game1.h"
#include "games/fine_stimulation/game2/game2.h"
#include "games/fine_stimulation/memory_match/memory_match_game.h"
#include "games/kit/firework_component.h"
#include "games/raster/raster_component.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr double kStep = 1.0 / 60;
const QSize kCanvas(1280, 720);

double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(q * double(v.size() - 1) + 0.5))];
}

// The thread's own CPU time: on a busy machine the wall clock also counts the
// time the scheduler gave to other processes.
double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void print(const char* label, const std::vector<double>& wall, const std::vector<double>& cpu)
{
    std::printf("%s: wall median %.3f p99 %.3f worst %.3f ms; cpu median %.3f p99 %.3f worst %.3f ms\n", label,
                quantile(wall, 0.5), quantile(wall, 0.99), quantile(wall, 1), quantile(cpu, 0.5), quantile(cpu, 0.99),
                quantile(cpu, 1));
}

// Hosts the game in a real view (so the raster gets its size through its own
// waits), then drives frames by hand.
void measure(const char* name, std::shared_ptr<pyrix::PyrixGame> game, const std::function<void()>& start,
             const std::function<void(int frame)>& everyFrame)
{
    QWidget window;
    window.resize(kCanvas);
    auto* view = new pyrix::GameWidget(game, &window);
    view->setGeometry(window.rect());
    window.show();
    if (!QTest::qWaitFor([view] { return view->renderBox() != nullptr; })) {
        std::fprintf(stderr, "%s: the game view never got its render box\n", name);
        return;
    }
    view->renderBox()->stopLoop();
    view->renderBox()->gameLoopCallback(0);
    view->renderBox()->gameLoopCallback(0);
    // Every render has its size after 800 ms.
    QTest::qWait(1000);
    start();

    QImage canvas(kCanvas, QImage::Format_ARGB32_Premultiplied);
    std::vector<std::vector<double>> wallPerPattern(8), cpuPerPattern(8);
    std::vector<double> wall, cpu;
    const int frames = int(24.0 / kStep);
    QElapsedTimer clock;
    for (int n = 0; n < frames; ++n) {
        everyFrame(n);
        clock.start();
        const double cpuStart = threadMs();
        view->renderBox()->gameLoopCallback(kStep);
        QPainter painter(&canvas);
        painter.fillRect(canvas.rect(), game->backgroundColor());
        game->render(painter);
        painter.end();
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        const double cpuMs = threadMs() - cpuStart;
        wall.push_back(ms);
        cpu.push_back(cpuMs);
        const int pattern = std::min(7, int(n * kStep / 3));
        wallPerPattern[pattern].push_back(ms);
        cpuPerPattern[pattern].push_back(cpuMs);
    }
    std::printf("%s, %d frames\n", name, frames);
    print("  whole cycle", wall, cpu);
    for (int k = 0; k < 8; ++k) {
        const QByteArray label = QByteArray("  pattern ") + QByteArray::number(k);
        print(label.constData(), wallPerPattern[k], cpuPerPattern[k]);
    }
    delete view;
}

void burstEveryHalfSecond(pyrix::PyrixGame& game, int n, pyrix::Vec2 at, double size)
{
    if (n % 30 == 0)
        game.add(std::make_shared<FireworkEffect>(at, pyrix::Vec2(size, size)));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    {
        auto game = std::make_shared<game1::Game1>(ScreenServices{}, game1::Game1Callbacks{});
        measure(
            "blinking point", game, [game] { game->startGame(); },
            [game](int n) { burstEveryHalfSecond(*game, n, game->currentTarget->position(), 0); });
    }
    {
        auto game = std::make_shared<game2::Game2>(ScreenServices{}, game2::Game2Callbacks{});
        measure(
            "point pairs", game,
            [game] {
                game->startGame();
                // A line being drawn from the first point towards the second.
                game->currentLine = std::make_shared<game2::DragLine>(game->point1->position());
                game->add(game->currentLine);
            },
            [game](int n) {
                if (game->currentLine)
                    game->currentLine->end = (game->point1->position() + game->point2->position()) / 2;
                burstEveryHalfSecond(*game, n, game->point1->position(), 0);
                burstEveryHalfSecond(*game, n, game->point2->position(), 0);
            });
    }
    {
        auto game =
            std::make_shared<memory_match::MemoryMatchGame>(ScreenServices{}, memory_match::MemoryMatchCallbacks{});
        // The preview: all sixteen fruits face up, with the bursts of a match.
        measure(
            "memory pairs", game, [game] { game->startNewGame(); },
            [game](int n) {
                const auto& card = *game->cards[n / 30 % 16];
                burstEveryHalfSecond(*game, n, card.position() + card.size() / 2, 100);
            });
        game->dispose();
    }
    return 0;
}
