// Not a test: the frame cost of the peg and the wire game at 1280×720 in their
// busiest scenes, a peg or the wire's tip dragged through the window every
// frame over the raster. A frame is the game's update and its render into a
// QImage; the pointer's move before it is not counted. Run by hand:
//   QT_QPA_PLATFORM=offscreen bin/bench_fine_motor_frames

#include "fine_stimulation/fine_stimulation_fixture.h"
#include "games/fine_stimulation/jump_chess/jump_chess_widget.h"
#include "games/fine_stimulation/wire_thread/wire_thread_widget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

constexpr int kFrames = 600;
constexpr int kWarmUp = 60;

template <typename Screen, typename Move>
void measure(const char* name, finetest::Played<Screen>& played, Move move)
{
    QImage frame(1280, 720, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ms;
    for (int i = 0; i < kFrames + kWarmUp; ++i) {
        move(i);
        QElapsedTimer timer;
        timer.start();
        played.window.frame(1.0 / 60);
        QPainter painter(&frame);
        played.box().paint(painter);
        painter.end();
        if (i >= kWarmUp)
            ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-34s median %.3f ms  p99 %.3f ms  worst %.3f ms\n", name, ms[ms.size() / 2],
                ms[ms.size() * 99 / 100], ms.back());
}

QPointF around(QPointF centre, double radius, int i)
{
    const double angle = i * 2 * std::numbers::pi / 120;
    return centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    {
        finetest::Played<jump_chess::JumpChessWidget> played;
        if (!played.open())
            return 1;
        auto& window = played.window;
        window.screen->overlay().clear();
        window.screen->game().startNewGame();
        window.frame();
        window.pressAt(QPointF(640, 108 + 5.5 * 72));
        measure("peg solitaire, a peg dragged", played,
                [&](int i) { window.moveTo(around(QPointF(640, 360), 200, i)); });
        window.releaseAt(QPointF(640, 360));
    }
    {
        finetest::Played<wire_thread::WireThreadWidget> played;
        if (!played.open({.seed = 3}))
            return 1;
        auto& window = played.window;
        window.screen->overlay().clear();
        auto& game = window.screen->game();
        game.start();
        game.level = 8;
        game.startNewLevel();
        window.frame();
        // Five walls passed; the tip swings before the last one.
        auto& wire = *game.wire;
        for (size_t j = game.obstacles.size() - 1; j >= 1; --j)
            wire.addSegment(pyrix::Vec2(game.obstacles[j]->position().x(), game.obstacles[j]->position().y()));
        const QPointF anchor = wire.lastAnchor().toOffset();
        window.pressAt(anchor);
        measure("wire threading, six walls, tip dragged", played, [&](int i) {
            window.moveTo(anchor + QPointF(-40 - 30 * std::sin(i / 20.0), 60 * std::cos(i / 15.0)));
        });
        window.releaseAt(anchor);
    }
    return 0;
}
