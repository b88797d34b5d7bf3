// Not a test: the cost of a frame of each stereopsis game's busiest scene,
// update and render at 1280 × 720 into an image (median and worst over a few
// hundred frames), and of one picture rebuild.
//   bench_stereo

#include "common/utils/screen_height.h"
#include "games/binocular_vision/stereoscopic_view/depth_sort/depth_sort_game.h"
#include "games/binocular_vision/stereoscopic_view/dynamic_dot/dynamic_dot_game.h"
#include "games/binocular_vision/stereoscopic_view/e_direction_random_dot/e_direction_random_dot_game.h"
#include "games/binocular_vision/stereoscopic_view/random_dot/random_dot_game.h"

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

constexpr int kFrames = 400;
constexpr double kFrameTime = 1.0 / 60;
// The same deals and dots in every run, so that two runs measure the same scenes.
constexpr quint32 kSeed = 1;

struct Figures {
    double median = 0, p99 = 0, worst = 0;
};

Figures figuresOf(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times[size_t(double(times.size()) * 0.99)], times.back()};
}

double frame(pyrix::PyrixGame& game, QImage& image, const std::function<void()>& before = {})
{
    QElapsedTimer timer;
    timer.start();
    if (before)
        before();
    game.update(kFrameTime);
    QPainter painter(&image);
    painter.fillRect(image.rect(), game.backgroundColor());
    game.render(painter);
    painter.end();
    return double(timer.nsecsElapsed()) / 1e6;
}

template <typename G>
std::shared_ptr<G> loaded()
{
    auto game = std::make_shared<G>(ScreenServices{.seed = kSeed}, GameCallbacks{});
    game->onGameResize(pyrix::Vec2{1280, 720});
    game->load();
    game->mount();
    game->update(0);
    return game;
}

void report(const char* name, const std::vector<double>& frames, const std::vector<double>& rebuilds)
{
    const Figures f = figuresOf(frames);
    const Figures r = figuresOf(rebuilds);
    QTextStream(stdout) << name << ": frame median " << f.median << " ms, p99 " << f.p99 << " ms, worst " << f.worst
                        << " ms; rebuild frame median " << r.median << " ms, worst " << r.worst << " ms\n";
}

// Frames that only blit, and frames in which `rebuild` makes the pictures stale first.
template <typename G>
void measure(const char* name, const std::shared_ptr<G>& game, const std::function<void()>& rebuild)
{
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < 20; ++i)
        frame(*game, image);
    std::vector<double> frames, rebuilds;
    for (int i = 0; i < kFrames; ++i)
        frames.push_back(frame(*game, image));
    for (int i = 0; i < 50; ++i)
        rebuilds.push_back(frame(*game, image, rebuild));
    report(name, frames, rebuilds);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    setScreenHeight(720);

    auto still = loaded<stereo_random_dot::RandomDotGame>();
    measure("静态随机点", still, [&] { still->selectRandomShape(); });

    auto matching = loaded<dynamic_dot::DynamicDotGame>();
    matching->start();
    // The frame of all four renewals: each pattern's timer fires in it.
    measure("动态随机点（找匹配）", matching, [&] { matching->update(dynamic_dot::DotPattern::kRenewal); });

    auto e = loaded<e_direction_random_dot::EDirectionRandomDotGame>();
    e->start();
    measure("动态随机点（E方向）", e, [&] { e->generateNewPattern(); });

    auto depth = loaded<depth_sort::DepthSortGame>();
    depth->start();
    measure("找远近", depth, [&] { depth->resetRound(); });
    return 0;
}
