// Not a test: what the random-dot pictures cost, at a window height of 720 (the
// 1280 × 720 game's patterns), in wall time and in the CPU time of the thread
// that does the work. Run by hand:
//   QT_QPA_PLATFORM=offscreen build/bin/bench_dot_recording
//
// - stamp: 3000 dots of radius 3.75 into a 1280 × 720 coverage;
// - pair: two 432 × 432 coverages in red and blue, multiplied 10 px apart;
// - dots: the dots of the fusion E pattern drawn from a seed;
// - recording: new dots and their pictures made in place, as a worker makes
//   them, for the fusion E pattern (432 × 432) and the stereo E (576 × 576);
// - frame: a frame of a fusion pattern over the game's magenta, only a blit;
// - answer frame: the frame right after new dots were asked for, which goes on
//   with the pictures before while a worker makes the new ones.

#include "common/utils/screen_height.h"
#include "engine/game/pyrix_game.h"
#include "games/binocular_vision/merge_view/e_direction_merge/components/e_pattern.h"
#include "games/binocular_vision/stereoscopic_view/e_direction_random_dot/components/e_pattern.h"
#include "games/kit/dot_rasterizer.h"
#include "games/kit/dot_scale.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Median and worst of `rounds` runs of `work`, wall and thread CPU time; `before` runs untimed first.
void measure(const char* name, int rounds, const std::function<void()>& work,
             const std::function<void()>& before = {})
{
    std::vector<double> wall, cpu;
    for (int i = 0; i < rounds; ++i) {
        if (before)
            before();
        const qint64 cpuBefore = threadCpuNs();
        QElapsedTimer clock;
        clock.start();
        work();
        wall.push_back(double(clock.nsecsElapsed()) / 1e6);
        cpu.push_back(double(threadCpuNs() - cpuBefore) / 1e6);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("%-34s wall median %7.3f worst %7.3f   cpu median %7.3f worst %7.3f ms\n", name, wall[wall.size() / 2],
                wall.back(), cpu[cpu.size() / 2], cpu.back());
}

class MagentaGame : public pyrix::PyrixGame {
public:
    QColor backgroundColor() const override { return QColor::fromRgba(0xFFFF00FF); }
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    setScreenHeight(720);

    {
        QRandomGenerator random(7);
        std::vector<QPointF> centres;
        for (int i = 0; i < 3000; ++i)
            centres.emplace_back(random.bounded(1280.0), random.bounded(720.0));
        const DotRasterizer dots(3.75);
        QImage coverage(1280, 720, QImage::Format_Alpha8);
        measure("stamp 3000 dots", 50, [&] { dots.stamp(coverage, centres); }, [&] { coverage.fill(0); });
        QImage first(432, 432, QImage::Format_Alpha8), second(432, 432, QImage::Format_Alpha8);
        first.fill(0);
        second.fill(0);
        std::vector<QPointF> some(centres.begin(), centres.begin() + 1000);
        for (QPointF& centre : some)
            centre = QPointF(std::fmod(centre.x(), 432), std::fmod(centre.y(), 432));
        dots.stamp(first, some);
        dots.stamp(second, some);
        QImage pair(442, 432, QImage::Format_ARGB32_Premultiplied);
        measure("pair 442 x 432", 50,
                [&] { DotRasterizer::paintMultiplied(pair, first, 0xFFFF0000, 0, second, 0xFF0000FF, 10); });
    }
    {
        const auto inE = [](double x, double y) {
            return e_direction_merge::EPattern::isInsideE(e_direction_merge::Direction::up, x, y, 302.4, 302.4);
        };
        random_dot::DotSpread spread{.width = 432,
                                     .height = 432,
                                     .parameters = e_direction_merge::EPattern::kParameters,
                                     .density = random_dot::dotDensity(720),
                                     .inside = inE,
                                     .seed = 5};
        measure("dots 432 x 432", 50, [&] { random_dot::generateDots(spread); });
    }

    using random_dot::RecordingPlace;
    MagentaGame game;
    e_direction_merge::EPattern fusion(e_direction_merge::Direction::up, GlassesType::redBlue, pyrix::Vec2(640, 360),
                                       pyrix::Vec2(432, 432), 4);
    fusion.setParent(&game);
    fusion.setRecordingPlace(RecordingPlace::inPlace);
    // Shown after each, as a frame shows it: the next one draws over the pictures before.
    measure("fusion E recording, 432 x 432", 50, [&] {
        fusion.reset();
        fusion.ensureRecording();
    });

    e_direction_random_dot::EPattern stereo(e_direction_random_dot::Direction::up, GlassesType::redBlue,
                                            pyrix::Vec2(512, 396), 576, 1);
    stereo.setRecordingPlace(RecordingPlace::inPlace);
    measure("stereo E recording, 576 x 576", 50, [&] {
        stereo.reset();
        stereo.ensureRecording();
    });

    QImage canvas(1280, 720, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(0xFFFF00FF);
    QPainter painter(&canvas);
    painter.translate(640, 360);
    fusion.ensureRecording();
    fusion.render(painter);
    measure("fusion frame", 200, [&] { fusion.render(painter); });

    fusion.setRecordingPlace(RecordingPlace::worker);
    measure("fusion answer frame, made away", 50, [&] { fusion.render(painter); }, [&] {
        QThreadPool::globalInstance()->waitForDone();
        fusion.ensureRecording();
        fusion.render(painter);
        fusion.reset();
    });
    painter.end();
    QThreadPool::globalInstance()->waitForDone();
    fusion.setParent(nullptr);
    return 0;
}
