#pragma once

// The frame times of a scene for the demo programs: update + render at
// 1280 × 720 into a QImage, 600 frames, the first 100 dropped (they make the
// tinted copies and the kept pictures).

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace kittest {

struct Times {
    double median;
    double p99;
    double worst;
};

// `step(painter, frameIndex)` updates and renders one frame.
template <typename Step>
Times measure(Step step)
{
    QImage frame(1280, 720, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ms;
    for (int i = 0; i < 600; ++i) {
        QElapsedTimer timer;
        timer.start();
        QPainter painter(&frame);
        step(painter, i);
        painter.end();
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    ms.erase(ms.begin(), ms.begin() + 100);
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[ms.size() * 99 / 100], ms.back()};
}

} // namespace kittest
