#pragma once

#include "games/raster/raster_render.h"

#include <QImage>
#include <array>
#include <functional>
#include <memory>

namespace raster {

namespace detail {
struct PolarJobs;
}

// A polar checkerboard (outer radius 0.6·M, rings 0.05·M, 10° sectors, each ring
// one sector on from the one outside it) standing at 0°, 9°, 18° and 27° in turn,
// 500 ms each. The four standings are pictures of the window's size, built on the
// thread pool whenever the size changes; the newest size's pictures win, and a
// render that has been removed takes none.
//
// Threads: a job gets everything it needs by value when it is asked for
// (colours, size, scale, generation) and touches nothing else but its shared
// result place; the UI thread alone touches the render; a late result (an
// older generation) is dropped.
class ConcentricCircleRender : public RasterRender {
public:
    static constexpr int rotationPeriodMs = 10000;
    static constexpr int flashStepMs = 500;
    static constexpr double sectorDegrees = 10;

    explicit ConcentricCircleRender(ColorList colors);
    ~ConcentricCircleRender() override;

    void update(double dt) override;
    void render(QPainter& canvas, pyrix::PyrixGame& game) override;
    void onGameResize(const pyrix::Vec2& size) override;
    void onRemoved() override;
    std::size_t cacheBytes() const override;

    const ColorList& colors() const { return colors_; }
    // Whether the pictures of the latest size are in place (they are taken at update or render).
    bool isReady() const;
    // 0 to 3: which standing is shown (0°, 9°, 18°, 27°).
    int step() const { return step_; }

    // The pictures of one size, for the thread pool.
    static std::array<QImage, 4> buildPictures(const ColorList& colors, QSize logicalSize, double deviceScale,
                                               const std::function<bool()>& cancelled = {});

private:
    void requestPictures(double deviceScale);
    void takeFinishedPictures();

    ColorList colors_;
    int step_ = 0;
    std::array<QImage, 4> pictures_;
    QSize picturesSize_;
    double picturesScale_ = 0;
    double wantedScale_ = 1;
    quint64 generation_ = 0;
    quint64 installed_ = 0;
    std::shared_ptr<detail::PolarJobs> jobs_;
};

} // namespace raster
