// Not a test: the cost of one frame of a fusion game (update and render of its
// random-dot scene at 1280 x 720 into a raster image), the figure that its CPU
// share at 60 Hz is held against.
//   QT_QPA_PLATFORM=offscreen bin/bench_fusion_frame

#include "fusion/fusion_fixture.h"
#include "games/binocular_vision/merge_view/shape_fusion/shape_fusion_game.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTextStream>
#include <algorithm>
#include <vector>

namespace {

class Ring : public shape_fusion::ShapeFusionGame {
public:
    Ring(ScreenServices services, QStringList* log)
        : ShapeFusionGame(std::move(services),
                          {.onResult = [log](bool right) { *log << (right ? "right" : "wrong"); },
                           .onStateChanged = [log](const QString& text) { *log << text; }})
    {
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    fusiontest::Hosted<Ring> hosted({1280, 720});
    if (!hosted.show())
        return 1;
    hosted.game->start();
    QImage frame(1280, 720, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ms;
    for (int i = 0; i < 660; ++i) {
        QElapsedTimer timer;
        timer.start();
        hosted.tick(1.0 / 60);
        QPainter painter(&frame);
        painter.fillRect(frame.rect(), hosted.game->backgroundColor());
        hosted.view->renderBox()->paint(painter);
        painter.end();
        if (i >= 60) // after the first second, once the pictures exist
            ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    QTextStream(stdout) << "fusion frame (update + render, 1280x720): median " << ms[ms.size() / 2] << " ms, p99 "
                        << ms[ms.size() * 99 / 100] << " ms, worst " << ms.back() << " ms; at 60 Hz "
                        << ms[ms.size() / 2] * 60 / 10 << " % of one core\n";
    return 0;
}
