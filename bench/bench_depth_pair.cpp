// Not a test: the cost of a frame of the busiest scene of each picture-pair
// depth game, update and render at 1280 × 720 into an image, median and worst
// over a few hundred frames: the fruit field with ten fruits, two of them
// dragged, score texts and bursts; the river in mid-jump; a full grid.
//   bench_depth_pair

#include "games/binocular_vision/stereoscopic_view/fruit_game/components/score_text.h"
#include "games/binocular_vision/stereoscopic_view/fruit_game/fruit_game.h"
#include "games/binocular_vision/stereoscopic_view/jump_game/jump_game.h"
#include "games/binocular_vision/stereoscopic_view/line_things/line_things_game.h"
#include "games/kit/firework_component.h"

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

constexpr int kFrames = 600;
constexpr double kFrameTime = 1.0 / 60;
// The same fields and rows in every run, so that two runs measure the same scenes.
constexpr quint32 kSeed = 1;

template <typename G>
std::shared_ptr<G> loaded()
{
    auto game = std::make_shared<G>(ScreenServices{.seed = kSeed}, stereoscopic_view::PlayCallbacks{});
    game->onGameResize(pyrix::Vec2{1280, 720});
    game->load();
    game->mount();
    game->update(0);
    return game;
}

void measure(const char* name, pyrix::PyrixGame& game, const std::function<void(int)>& before)
{
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> times;
    for (int i = 0; i < kFrames + 30; ++i) {
        QElapsedTimer timer;
        timer.start();
        before(i);
        game.update(kFrameTime);
        QPainter painter(&image);
        painter.fillRect(image.rect(), game.backgroundColor());
        game.render(painter);
        painter.end();
        if (i >= 30)
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    QTextStream(stdout) << name << ": median " << times[times.size() / 2] << " ms, p99 "
                        << times[size_t(double(times.size()) * 0.99)] << " ms, worst " << times.back() << " ms\n";
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    auto fruits = loaded<fruit_game::FruitGame>();
    fruits->start();
    measure("fruit basket, ten fruits, two dragged, texts and bursts", *fruits, [&](int i) {
        // Two fruits dragged in circles, away from the baskets.
        for (size_t k = 0; k < 2 && k < fruits->fruits.size(); ++k) {
            auto& fruit = *fruits->fruits[k];
            fruit.isDragging = true;
            fruit.setPosition(pyrix::Vec2(400 + 300 * double(k) + 80 * std::cos(i / 20.0), 200 + 80 * std::sin(i / 20.0)));
        }
        if (i % 20 == 0) {
            fruits->add(std::make_shared<fruit_game::ScoreText>(pyrix::Vec2(300 + i % 600, 300), 10));
            fruits->add(std::make_shared<FireworkEffect>(pyrix::Vec2(300 + i % 600, 300), pyrix::Vec2(100, 100)));
        }
    });

    auto river = loaded<jump_game::JumpGame>();
    river->start();
    measure("river, always in mid-jump", *river, [&](int) {
        for (const auto& pillar : river->pillars)
            pillar->type = river->targetPillarType;
        river->jump(true);
    });

    auto grid = loaded<line_things::LineThingsGame>();
    grid->start();
    measure("full grid", *grid, [&](int i) {
        auto& tile = grid->grid[size_t(i / 6 % 6)][size_t(i % 6)];
        if (grid->selectedTile)
            grid->selectedTile->isSelected = false;
        grid->selectedTile = tile;
        tile->isSelected = true;
    });
    return 0;
}
