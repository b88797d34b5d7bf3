// Not a test: the steered simultaneous-perception games (brick breaker,
// catching mushrooms, skiing) for a person to look at, and the frame times of
// their busiest scenes.
//
//   sv_steered_demo bounce [level] | mushroom | ski
//                                    the screen in a 1280 × 720 window (run under Xvfb and take a screenshot)
//   sv_steered_demo bench            update + render at 1280 × 720 into a QImage, median, p99 and worst of 500 frames

#include "games/binocular_vision/simultaneously_view/bounce_ball/bounce_ball_widget.h"
#include "games/binocular_vision/simultaneously_view/cat_fish/cat_fish_widget.h"
#include "games/binocular_vision/simultaneously_view/ski_game/ski_game_widget.h"
#include "games/kit/firework_component.h"
#include "support/frame_times.h"
#include "support/screen_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using kittest::measure;
using kittest::Times;

// Returns the same pointer it was given, so it can wrap make_shared in one expression.
template <typename Game>
std::shared_ptr<Game> loaded(std::shared_ptr<Game> game)
{
    game->onGameResize({1280, 720});
    game->setLoaded();
    game->setMounted();
    game->onLoad();
    return game;
}

void print(const char* scene, Times t) { std::printf("%s: median %.3f ms, p99 %.3f ms, worst %.3f ms\n", scene, t.median, t.p99, t.worst); }

int bench()
{
    {
        auto game =
            loaded(std::make_shared<bounce_ball::BounceBallGame>(ScreenServices{}, bounce_ball::BounceBallCallbacks{}));
        // The level is set after loading, so initializeBricks builds the wall for level 4.
        game->level = 4;
        game->initializeBricks();
        game->start();
        // The ball flies, the paddle sweeps; bricks that are hit come back so that 32 stay.
        print("brick breaker level 4 (32 bricks)", measure([&](QPainter& painter, int i) {
                  // The paddle changes direction every 60 frames.
                  game->isMovingLeft = (i / 60) % 2 == 0;
                  game->isMovingRight = !game->isMovingLeft;
                  // Within 40 px of the bottom, the ball is bounced back, so it never leaves and
                  // the run keeps playing.
                  if (game->ball->position().y() > game->gameArea.bottom() - 40)
                      game->ball->bounce(0.3);
                  // Once a brick is gone, the whole wall is rebuilt, keeping 32 bricks.
                  if (game->bricks.size() < 32)
                      game->initializeBricks();
                  // Forced on every frame, so the game keeps playing through the run.
                  game->isPlaying = true;
                  game->update(1.0 / 60);
                  painter.fillRect(QRect(0, 0, 1280, 720), game->backgroundColor());
                  game->render(painter);
              }));
    }
    {
        auto game = loaded(std::make_shared<cat_fish::CatFishGame>(ScreenServices{}, cat_fish::CatFishCallbacks{}));
        // This is not a member of the game, so the value stays for the rest of the process: 1280 /
        // 1.5 ≈ 853.3, a crossing of 1280 px in 1.5 s.
        cat_fish::catSpeed = 1280 / 1.5;
        game->start();
        // Set to 1e9, and mushrooms are spawned by the loop below instead.
        game->nextSpawnInterval = 1e9;
        game->isMovingRight = true;
        // Ten mushrooms falling, two bursts alive at once, the cat sweeping.
        print("catching mushrooms (ten mushrooms, two bursts)", measure([&](QPainter& painter, int i) {
                  while (game->fishes.size() < 10) {
                      game->spawnFish();
                      // Placed by the count after spawning: in an empty scene the first lands at x
                      // = 200 and the tenth at x = 1100, all at y = 0.
                      game->fishes.back()->setPosition({100.0 + 100 * game->fishes.size(), 0});
                  }
                  if (i % 40 == 0)
                      for (int b = 0; b < 2; ++b)
                          game->add(std::make_shared<FireworkEffect>(pyrix::Vec2(400 + 300 * b, 500),
                                                                     pyrix::Vec2(100, 100)));
                  // The cat starts moving right only and reverses every 60 frames.
                  if (i % 60 == 0)
                      std::swap(game->isMovingLeft, game->isMovingRight);
                  game->update(1.0 / 60);
                  painter.fillRect(QRect(0, 0, 1280, 720), game->backgroundColor());
                  game->render(painter);
              }));
    }
    {
        auto game = loaded(std::make_shared<ski_game::SkiGame>(ScreenServices{}, ski_game::SkiCallbacks{}));
        game->start();
        for (int i = 0; i < 4; ++i)
            game->increaseSpeed();
        // At 400 an object a second; the skier stays clear of the obstacles, and a burst is always alive.
        print("skiing at 400 with a burst", measure([&](QPainter& painter, int i) {
                  // Each frame the skier is pinned against the inner left edge and every obstacle
                  // against the inner right edge.
                  game->skier->setPosition({game->innerLeft() + game->skier->size().x() / 2, game->skier->position().y()});
                  for (const auto& obstacle : game->obstacles)
                      obstacle->position().setX(game->innerRight() - obstacle->size().x());
                  if (i % 40 == 0)
                      game->add(std::make_shared<FireworkEffect>(pyrix::Vec2(640, 400), pyrix::Vec2(1, 1),
                                                                 FireworkOptions{.alpha = 0.7, .seed = std::nullopt}));
                  game->isPlaying = true;
                  game->update(1.0 / 60);
                  painter.fillRect(QRect(0, 0, 1280, 720), game->backgroundColor());
                  game->render(painter);
              }));
        // Shows how many objects the measured frames were drawing.
        std::printf("  (%d obstacles, %d cakes on the track at the end)\n", int(game->obstacles.size()),
                    int(game->cakes.size()));
    }
    return 0;
}

int screen(const QString& which, int level)
{
    kittest::ScreenRoot root({1280, 720});
    Navigator* navigator = root.navigator;
    if (which == QStringLiteral("bounce")) {
        auto* shown = new bounce_ball::BounceBallSVWidget;
        navigator->push(shown);
        // Only the brick breaker takes a level; 300 ms after the push, the wall is rebuilt for it.
        if (level > 1)
            QTimer::singleShot(300, shown, [shown, level] {
                shown->game().level = level;
                shown->game().initializeBricks();
            });
    } else if (which == QStringLiteral("mushroom")) {
        navigator->push(new cat_fish::CatFishWidget);
    } else if (which == QStringLiteral("ski")) {
        // Any other word pushes no screen, so an empty window is shown.
        navigator->push(new ski_game::SkiGameWidget);
    }
    root.window.show();
    return qApp->exec();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("bench");
    if (mode == QStringLiteral("bench"))
        return bench();
    // For every word but "bench" the level defaults to 1, which leaves the level unchanged.
    return screen(mode, argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1);
}
