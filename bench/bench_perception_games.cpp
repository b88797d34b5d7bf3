// Not a test: the frame cost of the visual-skills games in their busiest
// scenes, update and render at 1280×720 into an image, over one whole 24-s
// cycle of the raster background (1440 frames at 60 per second), then the same
// without the raster: the game's own share. Run by hand:
//   QT_QPA_PLATFORM=offscreen bin/bench_perception_games

#include "games/raster/raster_component.h"
#include "games/visual_skills/hat_shuffle/components/hat_component.h"
#include "games/visual_skills/hat_shuffle/hat_shuffle_game.h"
#include "games/visual_skills/partial_perception/partial_perception_game.h"
#include "games/visual_skills/partial_perception/shape_grid_component.h"
#include "games/visual_skills/spot_difference/shape_scene.h"
#include "games/visual_skills/spot_difference/spot_difference_game.h"
#include "support/recording_sound.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// No frames are dropped as warm-up, so the median, p99 and worst include the first frames after
// set-up.
constexpr int kFrames = 1440;
// Each update is given this fixed step whatever the frame took, so game time runs at exactly 60
// steps a second and a slow frame does not make the next one do more.
constexpr double kDt = 1.0 / 60;

void dropRaster(pyrix::PyrixGame& game)
{
    // Every child component that dynamic_casts to a RasterComponent matches, so the second run
    // measures the game's own components alone.
    game.removeWhere([](pyrix::Component& child) { return dynamic_cast<raster::RasterComponent*>(&child); });
}

// `setUp` makes the game's scene after the load; `beforeFrame` plays it on.
void measure(const QString& name, const std::function<std::shared_ptr<pyrix::PyrixGame>()>& make,
             const std::function<void(pyrix::PyrixGame&)>& setUp,
             const std::function<void(pyrix::PyrixGame&, int frame)>& beforeFrame)
{
    // Two runs, each on a fresh game from make: first with the raster, then without; the gap
    // between the two printed lines is the raster's share.
    for (bool withRaster : {true, false}) {
        std::shared_ptr<pyrix::PyrixGame> owned = make();
        pyrix::PyrixGame& game = *owned;
        // Sized before load and mount, to the size of the image the frames are painted into.
        game.onGameResize(pyrix::Vec2{1280, 720});
        game.load();
        game.mount();
        // Two updates with no time elapsed run the update path without moving any animation,
        // before setUp builds the scene.
        game.update(0);
        game.update(0);
        setUp(game);
        // The raster is removed only after setUp, so setUp does the same work in both runs.
        if (!withRaster)
            dropRaster(game);
        // The scene's first update after setUp and the removal stays outside the timed loop.
        game.update(0);
        // One image for all frames; each frame first fills it with the background colour, so
        // nothing of the previous frame shows through.
        QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
        std::vector<double> times;
        for (int frame = 0; frame < kFrames; ++frame) {
            // The scripted play runs before the clock starts, so it is not counted as the frame's
            // cost.
            beforeFrame(game, frame);
            QElapsedTimer clock;
            clock.start();
            game.update(kDt);
            // The painter is opened and ended inside the timed part, so its begin and end count in
            // the frame.
            QPainter painter(&image);
            painter.fillRect(image.rect(), game.backgroundColor());
            game.render(painter);
            painter.end();
            times.push_back(clock.nsecsElapsed() / 1e6);
        }
        // Sorted, so for 1440 frames index 720 is the median and 1440 * 99 / 100 = 1425 the p99.
        std::sort(times.begin(), times.end());
        QTextStream(stdout) << name << (withRaster ? " with the raster" : " without the raster") << ": median "
                            << QString::number(times[times.size() / 2], 'f', 3) << " ms, p99 "
                            << QString::number(times[times.size() * 99 / 100], 'f', 3) << " ms, worst "
                            << QString::number(times.back(), 'f', 3) << " ms" << Qt::endl;
        // Ends the game while it is still owned; the shared_ptr releases it at the end of the
        // iteration.
        game.onRemove();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // One sound object serves all three games through ScreenServices, captured by reference in
    // each make; it lives until main returns, after every game is gone.
    kittest::RecordingSound sound;

    measure(
        QStringLiteral("spot the difference, fifteen pictures a half and five rings pairs"),
        [&] {
            return std::make_shared<spot_difference::SpotDifferenceGame>(ScreenServices{.sound = &sound},
                                                                          spot_difference::SpotDifferenceCallbacks{});
        },
        [](pyrix::PyrixGame& base) {
            // The cast holds because make built a SpotDifferenceGame.
            auto& game = static_cast<spot_difference::SpotDifferenceGame&>(base);
            game.startGame();
            std::vector<spot_difference::ShapeData> left, right;
            const auto& paths = spot_difference::ShapeGenerator::imagePaths;
            // Fifteen shapes in five columns 60 apart from x 180 and three rows 150 apart from y
            // 150; i = 7 sits at (300, 300). The right picture takes the next path where i % 3 ==
            // 0, that is i = 0, 3, 6, 9 and 12: five differences.
            for (int i = 0; i < 15; ++i) {
                const pyrix::Vec2 at(180 + (i % 5) * 60, 150 + (i / 5) * 150);
                left.push_back({paths[i % 7], at, 35});
                right.push_back({paths[(i + (i % 3 == 0 ? 1 : 0)) % 7], at, 35});
            }
            game.deal(left, right);
            // All differences but the last are marked found, so the game stays in play with one
            // left; written as i + 1 < size, the loop runs no times on an empty list instead of
            // wrapping size - 1.
            for (size_t i = 0; i + 1 < game.differencePositions.size(); ++i)
                game.checkDifference(game.differencePositions[i]);
        },
        [](pyrix::PyrixGame&, int) {});

    measure(
        QStringLiteral("partial perception, the sweep and the picks with their effects, a round every 8 s"),
        [&] {
            return std::make_shared<partial_perception::PartialPerceptionGame>(
                ScreenServices{.sound = &sound}, partial_perception::PartialPerceptionCallbacks{});
        },
        [](pyrix::PyrixGame& base) { static_cast<partial_perception::PartialPerceptionGame&>(base).start(); },
        [](pyrix::PyrixGame& base, int frame) {
            auto& game = static_cast<partial_perception::PartialPerceptionGame&>(base);
            // 480 frames are 8 s at 60 per second: restarts fall on frames 480 and 960, three
            // rounds in the 1440 frames.
            const int inRound = frame % 480;
            if (inRound == 0 && frame > 0)
                game.restart();
            // Picks a second apart once the grid is up.
            if (!game.isScanning && game.isPlaying && inRound % 60 == 0 && game.fullGrid)
                for (const auto& shape : game.fullGrid->shapes)
                    if (std::find(game.selectedShapes().begin(), game.selectedShapes().end(), shape) ==
                        game.selectedShapes().end()) {
                        // The first shape of the grid not yet selected is picked, one per second;
                        // once every shape is selected nothing more is picked until the restart.
                        game.onShapeSelected(shape);
                        break;
                    }
        });

    measure(
        QStringLiteral("hat shuffle, six hats swapping without a pause"),
        [&] {
            auto game = std::make_shared<hat_shuffle::HatShuffleGame>(ScreenServices{.sound = &sound},
                                                                      hat_shuffle::HatShuffleCallbacks{});
            // On the manual clock the game's timers move only by what beforeFrame advances, not by
            // wall time.
            game->timers().useManualClock();
            return game;
        },
        [](pyrix::PyrixGame& base) {
            auto& game = static_cast<hat_shuffle::HatShuffleGame&>(base);
            game.start();
            // Level and hat count are set between start and startNewRound, so the round that is
            // built uses them.
            game.level = 15;
            game.hatCount = 5;
            game.startNewRound();
            game.startShuffling();
        },
        [](pyrix::PyrixGame& base, int frame) {
            auto& game = static_cast<hat_shuffle::HatShuffleGame&>(base);
            // 16, 17, 17 ms repeating: three frames make 50 ms, and the 1440 frames make 480 * 16
            // + 960 * 17 = 24000 ms, the same 24 s as the kDt steps.
            game.timers().advance(frame % 3 == 0 ? 16 : 17);
            // A new shuffle starts as soon as one ends, so the hats never stand still.
            if (!game.isShuffling)
                game.startShuffling();
        });
    return 0;
}
