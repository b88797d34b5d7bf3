// Not a test: the frame cost of the busiest scene of three visual-skills games
// (a clearing cascade, a dozen saucers under fire, a 4 × 4 puzzle mid-drag):
// update and render at 1280 × 720 into an image over one 24-s raster cycle
// (1440 frames of 1/60 s), median, p99 and worst; then the same without the
// raster, which is the game's own share.
//   bench_visual_skills

#include "game_audio/game_sound_interface.h"
#include "games/raster/raster_component.h"
#include "games/visual_skills/animal_link/animal_link_game.h"
#include "games/visual_skills/puzzle/puzzle_game.h"
#include "games/visual_skills/ufo_shooting/ufo_shooting_game.h"
#include "support/silent_sound.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr double kFrameTime = 1.0 / 60;
constexpr int kCycleFrames = 24 * 60;

kittest::SilentSound silent;

// Lets the raster hand the size to its renders, 100 ms apart.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void loadGame(pyrix::PyrixGame& game)
{
    game.onGameResize(pyrix::Vec2{1280, 720});
    game.load();
    game.mount();
    game.update(0);
    // The renders get the size 100 ms apart and record their pictures on the pool.
    settle(1000);
    QThreadPool::globalInstance()->waitForDone();
    settle(200);
}

void dropRaster(pyrix::PyrixGame& game)
{
    for (int i = 0; i < game.children().size(); ++i)
        if (auto* raster = dynamic_cast<raster::RasterComponent*>(&game.children().at(i)))
            game.remove(std::static_pointer_cast<pyrix::Component>(raster->shared_from_this()));
    game.update(0);
}

void measure(const char* name, pyrix::PyrixGame& game, const std::function<void(int)>& drive)
{
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ms;
    double worstInput = 0;
    for (int i = 0; i < kCycleFrames; ++i) {
        // The scripted input (a fresh board dealt, saucers sent, a drag moved)
        // stands for the player and is timed apart from the frame.
        QElapsedTimer timer;
        timer.start();
        drive(i);
        worstInput = std::max(worstInput, double(timer.nsecsElapsed()) / 1e6);
        timer.start();
        game.update(kFrameTime);
        QPainter painter(&image);
        painter.fillRect(image.rect(), game.backgroundColor());
        game.render(painter);
        painter.end();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    QTextStream(stdout) << name << ": median " << ms[ms.size() / 2] << " ms, p99 " << ms[ms.size() * 99 / 100]
                        << " ms, worst " << ms.back() << " ms (scripted input: worst " << worstInput << " ms)\n";
}

void both(const char* name, pyrix::PyrixGame& game, const std::function<void(int)>& drive)
{
    measure(name, game, drive);
    dropRaster(game);
    measure((QString::fromLatin1(name) + QStringLiteral(" without the raster")).toUtf8().constData(), game, drive);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    {
        auto game = std::make_shared<animal_link::AnimalLinkGame>(ScreenServices{.sound = &silent, .seed = 1},
                                                                  animal_link::AnimalLinkCallbacks{});
        game->timers().useManualClock();
        loadGame(*game);
        game->start();
        // Whenever a cascade ends, a fresh random board (with runs) clears again.
        both("fruit match-three, cascade", *game, [&](int) {
            game->timers().advance(17);
            if (!game->isProcessing) {
                game->board->initialize();
                game->processMatches();
            }
        });
    }
    {
        auto game = std::make_shared<ufo_shooting::UfoShootingGame>(ScreenServices{.sound = &silent, .seed = 2},
                                                                    ufo_shooting::UfoShootingCallbacks{});
        loadGame(*game);
        game->start();
        both("UFO shooting, a dozen saucers", *game, [&](int n) {
            game->lives = 1'000'000;
            while (game->ufos.size() < 12)
                game->spawnUfo();
            game->crosshair->setPosition({640 + 300 * std::cos(n / 30.0), 360 + 200 * std::sin(n / 20.0)});
            if (n % 6 == 0)
                game->shoot();
        });
    }
    {
        auto game = std::make_shared<puzzle::PuzzleGame>(ScreenServices{.sound = &silent, .seed = 3}, puzzle::PuzzleCallbacks{});
        loadGame(*game);
        game->increaseGridSize();
        game->increaseGridSize();
        game->update(0);
        both("jigsaw 4 x 4, mid-drag", *game, [&](int n) {
            const puzzle::PiecePtr& piece = game->pieces[n / 60 % game->pieces.size()];
            if (game->draggedPiece != piece) {
                if (game->draggedPiece)
                    game->draggedPiece->setPriority(0);
                game->draggedPiece = piece;
                piece->setPriority(1);
            }
            piece->setPosition({700 + 200 * std::cos(n / 15.0), 300 + 150 * std::sin(n / 15.0)});
        });
    }
    return 0;
}
