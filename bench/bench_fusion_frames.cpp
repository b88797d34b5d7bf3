// Not a test: the frame cost of the four later fusion games in their busiest
// scenes, update and render at 1280×720 into an image, as the game view paints
// them. Run by hand:
//   QT_QPA_PLATFORM=offscreen bin/bench_fusion_frames

#include "common/utils/screen_height.h"
#include "games/binocular_vision/merge_view/animal_bound/animal_bound_game.h"
#include "games/binocular_vision/merge_view/flash_dot/flash_dot_game.h"
#include "games/binocular_vision/merge_view/frame_merge/frame_merge_game.h"
#include "games/binocular_vision/merge_view/line_fusion/line_fusion_game.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int kFrames = 600;
constexpr double kDt = 1.0 / 60;

// Resizes, loads and mounts the game before the first frame, then times only update and render
// into one reused image for each of 600 frames. It prints the median, the p99 and the worst frame,
// and lists every frame slower than 2 ms.
void measure(const char* name, pyrix::PyrixGame& game, const std::function<void(int frame)>& beforeFrame)
{
    game.onGameResize(pyrix::Vec2{1280, 720});
    game.load();
    game.mount();
    game.update(0);
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> times;
    for (int frame = 0; frame < kFrames; ++frame) {
        // Runs before the clock starts, so the driver's own calls are not in the time, but
        // anything they leave for the following update is.
        beforeFrame(frame);
        QElapsedTimer clock;
        clock.start();
        game.update(kDt);
        QPainter painter(&image);
        painter.fillRect(image.rect(), game.backgroundColor());
        game.render(painter);
        painter.end();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    // Each slow frame is listed by index with its time to one decimal, so a spike can be matched
    // to the driver's step at that frame, for example a reset at 300.
    QStringList slow;
    for (int frame = 0; frame < kFrames; ++frame)
        if (times[size_t(frame)] > 2)
            slow << QStringLiteral("%1 (%2)").arg(frame).arg(times[size_t(frame)], 0, 'f', 1);
    // A sorted copy is taken so that `times` stays in frame order for the slow-frame list above.
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    // With 600 frames the p99 index is 600 * 99 / 100 = 594, the seventh-slowest frame.
    QTextStream(stdout) << name << ": median " << QString::number(sorted[sorted.size() / 2], 'f', 3) << " ms, p99 "
                        << QString::number(sorted[sorted.size() * 99 / 100], 'f', 3) << " ms, worst "
                        << QString::number(sorted.back(), 'f', 3) << " ms over " << kFrames << " frames; over 2 ms: " << slow.join(", ") << Qt::endl;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    setScreenHeight(720);
    sharedSVBean()->mode = Mode::close;
    {
        auto owned = std::make_shared<flash_dot::FlashDotGame>(ScreenServices{}, random_dot::FusionCallbacks{});
        auto& game = *owned;
        measure("flash dots, growing, a reset at frame 300", game, [&](int frame) {
            // Frame 0 runs before the game is started, so it measures the idle scene once.
            if (frame == 1)
                game.start();
            // Every 18th frame the difficulty timer's timeout is emitted by name, as if the timer
            // had fired, and only when the game has a timer.
            if (frame % 18 == 0 && game.difficultyTimer())
                QMetaObject::invokeMethod(game.difficultyTimer(), "timeout");
            if (frame == 300)
                game.resetGame();
        });
        game.onRemove();
    }
    {
        qint64 now = 0;
        // Milliseconds; the game reads microseconds.
        auto owned = std::make_shared<frame_merge::FrameMergeGame>(
            ScreenServices{.clock = [&] { return now * 1000; }}, random_dot::FusionCallbacks{},
            frame_merge::PictureSet::outlines);
        auto& game = *owned;
        measure("outline cue, growing, a reset at frame 300", game, [&](int frame) {
            // 16 ms a frame, about 1/60 s, so this game's own clock keeps pace with the 60 Hz
            // steps passed to update.
            now += 16;
            if (frame == 1)
                game.start();
            if (frame == 300)
                game.resetGame();
        });
    }
    {
        auto owned = std::make_shared<animal_bound::AnimalBoundGame>(ScreenServices{},
                                                                    animal_bound::AnimalBoundCallbacks{});
        auto& game = *owned;
        measure("rotating pairs, playing, a right answer (firework) every 40 frames", game, [&](int frame) {
            if (frame == 1)
                game.start();
            // From frame 40 on, every 40th frame answers with the first moving pair whose
            // separation equals the centre's, and stops looking after that one pair.
            if (frame > 1 && frame % 40 == 0) {
                for (const auto& pair : game.movingPairs())
                    if (pair->separation() == game.centerSeparation()) {
                        // A local shared pointer keeps the pair alive for the whole `checkAnswer`
                        // call.
                        const std::shared_ptr<animal_bound::FusionPair> hit = pair;
                        game.checkAnswer(*hit);
                        break;
                    }
            }
        });
    }
    {
        auto owned = std::make_shared<line_fusion::LineFusionGame>(ScreenServices{}, line_fusion::LineFusionCallbacks{});
        auto& game = *owned;
        // Its images are made once here at the 1280 × 720 size, before measure resizes, loads and
        // mounts the game.
        game.onGameResize(pyrix::Vec2{1280, 720});
        game.initializeImages();
        measure("line fusion, moving every frame", game, [&](int frame) {
            // Separation moves one way for 60 frames and the other way for the next 60, so it
            // changes on every frame.
            game.adjustSeparation(frame % 120 < 60);
            if (frame == 300)
                game.freshColor(true);
        });
    }
    return 0;
}
