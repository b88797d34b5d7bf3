// Not a test: the cost of a frame of the two board games' busiest scenes,
// update and render at 1280 × 720 into an image (median, p99 and worst over
// 500 frames): "连连看" clearing the whole board again and again, each pass
// with 36 bursts; "连棋" on a board with four cells free, a marble gliding and
// a burst now and then.
//   bench_board

#include "game_audio/game_sound_interface.h"
#include "games/binocular_vision/stereoscopic_view/link_game/link_game.h"
#include "games/binocular_vision/stereoscopic_view/marble_link/marble_link_game.h"
#include "games/kit/firework_component.h"
#include "support/frame_times.h"
#include "support/silent_sound.h"

#include <QApplication>
#include <QTextStream>

namespace {

constexpr double kFrameTime = 1.0 / 60;
// The same boards in every run, so that two runs measure the same scenes.
constexpr quint32 kSeed = 1;

template <typename G>
void prepare(G& game)
{
    game.onGameResize(pyrix::Vec2{1280, 720});
    game.load();
    game.mount();
    game.update(0);
}

void report(const char* name, const kittest::Times& t)
{
    QTextStream(stdout) << name << ": median " << t.median << " ms, p99 " << t.p99 << " ms, worst " << t.worst
                        << " ms\n";
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    kittest::SilentSound silent;

    auto link = std::make_shared<link_game::LinkGame>(ScreenServices{.sound = &silent, .seed = kSeed},
                                                      stereoscopic_view::PlayCallbacks{});
    prepare(*link);
    using link_game::BallDepth;
    std::array<std::array<BallDepth, 6>, 6> rows{};
    for (int r = 0; r < 6; ++r)
        rows[size_t(r)].fill(BallDepth(r % 3));
    report("连连看 cascade with bursts", kittest::measure([&](QPainter& painter, int) {
               if (!link->isProcessing) {
                   link->board().initialize(rows);
                   link->start();
               }
               link->update(kFrameTime);
               painter.fillRect(0, 0, 1280, 720, link->backgroundColor());
               link->render(painter);
           }));

    auto marbles = std::make_shared<marble_link::MarbleLinkGame>(ScreenServices{.sound = &silent, .seed = kSeed},
                                                                 stereoscopic_view::PlayCallbacks{});
    prepare(*marbles);
    marble_link::Board& board = marbles->board();
    board.removeAllMarbles();
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (!(r == 8 && c >= 5))
                board.placeMarble({r, c}, marble_link::MarbleDepth((r + c) % 3));
    marbles->update(kFrameTime);
    const marble_link::MarblePtr glider = board.grid[8][4];
    report("连棋 nearly full board", kittest::measure([&](QPainter& painter, int n) {
               if (!glider->isMoving)
                   glider->moveTo(board.getPositionForCell(8, n % 2 ? 8 : 4));
               if (n % 20 == 0)
                   board.add(std::make_shared<FireworkEffect>(glider->position(), pyrix::Vec2(0, 0)));
               marbles->update(kFrameTime);
               painter.fillRect(0, 0, 1280, 720, marbles->backgroundColor());
               marbles->render(painter);
           }));
    return 0;
}
