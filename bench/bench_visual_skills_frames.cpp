// Not a test: the frame cost of the busiest scene of the number table (5 × 5
// with the level's bursts), the letter search (5 × 5 block) and the pipe
// (level 4, ball dragged), each over a 24-s raster cycle at 1280 × 720 into a
// QImage, with the raster and without it (the game's own share).
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_visual_skills_frames

#include "games/raster/raster_component.h"
#include "games/visual_skills/hand_eye/pipe/pipe_widget.h"
#include "games/visual_skills/letter_search/letter_search_widget.h"
#include "games/visual_skills/schulte_table/schulte_table_widget.h"
#include "visual_skills/visual_skills_fixture.h"

#include <QElapsedTimer>
#include <QPainter>
#include <algorithm>
#include <cstdio>

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kFrames = 24 * 60;

void dropRaster(pyrix::PyrixGame& game, visualskillstest::ScreenWindow& window)
{
    game.removeWhere([](pyrix::Component& child) { return dynamic_cast<raster::RasterComponent*>(&child); });
    window.frame();
}

// `step` sets the scene going each frame before the measured update and render.
void measure(const char* name, pyrix::PyrixGame& game, const std::function<void(int)>& step)
{
    QImage canvas(1280, 720, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ms;
    QElapsedTimer clock;
    for (int n = 0; n < kFrames; ++n) {
        step(n);
        clock.start();
        game.update(kFrame);
        QPainter painter(&canvas);
        painter.fillRect(canvas.rect(), game.backgroundColor());
        game.render(painter);
        painter.end();
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-34s median %.3f ms  p99 %.3f ms  worst %.3f ms\n", name, ms[ms.size() / 2],
                ms[size_t(ms.size() * 0.99)], ms.back());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    for (bool withRaster : {true, false}) {
        const char* suffix = withRaster ? "" : " (no raster)";
        {
            visualskillstest::ScreenWindow window({1280, 720});
            auto* screen = new schulte_table::SchulteTableWidget(window.services());
            window.show(screen);
            auto& game = screen->game();
            game.start();
            game.level = 5;
            game.startNewRound();
            window.frame();
            if (!withRaster)
                dropRaster(game, window);
            measure((std::string("table 5x5 with bursts") + suffix).c_str(), game, [&](int n) {
                // A level finished every two seconds: ten bursts, then a fresh table.
                if (n % 120 == 0) {
                    game.startNewRound();
                    game.levelComplete();
                    game.level = 5;
                }
                QCoreApplication::processEvents();
            });
        }
        {
            visualskillstest::ScreenWindow window({1280, 720});
            auto* screen = new letter_search::LetterSearchWidget(window.services());
            window.show(screen);
            auto& game = screen->game();
            game.start();
            game.level = 5;
            game.startNewRound();
            window.frame();
            if (!withRaster)
                dropRaster(game, window);
            measure((std::string("letters 5x5") + suffix).c_str(), game, [](int) {});
        }
        {
            visualskillstest::ScreenWindow window({1280, 720});
            auto* screen = new hand_eye::pipe::PipeWidget(window.services());
            window.show(screen);
            auto& game = screen->game();
            game.start();
            game.level = 4;
            game.reset();
            window.frame();
            if (!withRaster)
                dropRaster(game, window);
            game.ball->isDragging = true;
            measure((std::string("pipe level 4, dragging") + suffix).c_str(), game, [&](int n) {
                window.advanceClock(16);
                game.isCompleted = false;
                game.ball->isDragging = true;
                game.dragBy(pyrix::Vec2(n % 40 < 20 ? 2 : -2, 0));
            });
        }
    }
    return 0;
}
