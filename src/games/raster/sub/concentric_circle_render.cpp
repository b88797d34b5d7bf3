#include "games/raster/sub/concentric_circle_render.h"

#include "games/kit/thread_handover.h"
#include "games/raster/device_frame.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRunnable>
#include <QThreadPool>
#include <atomic>
#include <cmath>
#include <mutex>
#include <numbers>

namespace raster {
namespace detail {

// What a render shares with its jobs on the pool, the jobs' one result place:
// the generation it wants (a job of any other stops, or never starts its work)
// and the newest finished pictures, held by the mutex (a standard one, which
// ThreadSanitizer sees).
struct PolarJobs {
    std::atomic<quint64> wanted{0};
    std::atomic<bool> hasFinished{false};
    std::mutex mutex;
    quint64 finishedGeneration = 0;
    QSize finishedSize;
    double finishedScale = 0;
    std::array<QImage, 4> finished;
};

} // namespace detail

namespace {

class PolarJob : public QRunnable {
public:
    PolarJob(std::shared_ptr<detail::PolarJobs> jobs, quint64 generation, ColorList colors, QSize size, double scale)
        : jobs_(std::move(jobs)), generation_(generation), colors_(std::move(colors)), size_(size), scale_(scale)
    {
    }

    void run() override
    {
        // What the UI thread put into the job, through the pool's queue.
        thread_handover::takeOver(this);
        auto cancelled = [this] { return jobs_->wanted.load(std::memory_order_relaxed) != generation_; };
        if (cancelled())
            return; // a newer size came before this job started
        std::array<QImage, 4> pictures = ConcentricCircleRender::buildPictures(colors_, size_, scale_, cancelled);
        if (cancelled())
            return;
        const std::lock_guard lock(jobs_->mutex);
        if (generation_ <= jobs_->finishedGeneration)
            return;
        jobs_->finishedGeneration = generation_;
        jobs_->finishedSize = size_;
        jobs_->finishedScale = scale_;
        jobs_->finished = std::move(pictures);
        jobs_->hasFinished.store(true, std::memory_order_release);
    }

private:
    std::shared_ptr<detail::PolarJobs> jobs_;
    quint64 generation_;
    ColorList colors_;
    QSize size_;
    double scale_;
};

} // namespace

ConcentricCircleRender::ConcentricCircleRender(ColorList colors)
    : colors_(std::move(colors)), jobs_(std::make_shared<detail::PolarJobs>())
{
    if (colors_.size() != 2)
        colors_ = {colors::black, colors::white};
    if (qGuiApp)
        wantedScale_ = qGuiApp->devicePixelRatio();
}

ConcentricCircleRender::~ConcentricCircleRender()
{
    // A job still running stops at its next row and its pictures are dropped.
    jobs_->wanted.store(0);
}

std::array<QImage, 4> ConcentricCircleRender::buildPictures(const ColorList& colors, QSize logicalSize,
                                                            double deviceScale, const std::function<bool()>& cancelled)
{
    const int width = int(std::round(logicalSize.width() * deviceScale));
    const int height = int(std::round(logicalSize.height() * deviceScale));
    std::array<QImage, 4> pictures;
    for (QImage& picture : pictures)
        picture = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    const double m = std::max(logicalSize.width(), logicalSize.height());
    // On the screen the board has outer radius 0.6·M and rings 0.05·M (it is
    // recorded at twice that and drawn at half).
    const double outer = 0.6 * m;
    const double ring = 0.05 * m;
    const int innermost = std::max(0, int(std::ceil(outer / ring - 1e-9)) - 1);
    const QRgb colour[2] = {qPremultiply(colors[0]), qPremultiply(colors[1])};
    for (int j = 0; j < height; ++j) {
        if (cancelled && cancelled())
            return {};
        QRgb* rows[4];
        for (int s = 0; s < 4; ++s)
            rows[s] = reinterpret_cast<QRgb*>(pictures[s].scanLine(j));
        const double dy = (j + 0.5 - height / 2.0) / deviceScale;
        for (int i = 0; i < width; ++i) {
            const double dx = (i + 0.5 - width / 2.0) / deviceScale;
            const double distance = std::hypot(dx, dy);
            if (distance > outer) {
                for (QRgb* row : rows)
                    row[i] = 0;
                continue;
            }
            // Ring k (0 outermost) starts its sectors at 10·(k + 1) degrees.
            const int k = std::min(innermost, int(std::floor((outer - distance) / ring)));
            double degrees = std::atan2(dy, dx) * 180 / std::numbers::pi;
            if (degrees < 0)
                degrees += 360;
            for (int s = 0; s < 4; ++s) {
                // Standing s is the board turned clockwise by 9·s degrees.
                const int sector = int(std::floor((degrees - 9.0 * s) / sectorDegrees)) - (k + 1);
                rows[s][i] = colour[((sector % 2) + 2) % 2];
            }
        }
    }
    return pictures;
}

void ConcentricCircleRender::requestPictures(double deviceScale)
{
    wantedScale_ = deviceScale;
    const quint64 generation = ++generation_;
    jobs_->wanted.store(generation);
    const QSize size(int(size_->x()), int(size_->y()));
    auto* job = new PolarJob(jobs_, generation, colors_, size, deviceScale);
    thread_handover::handOver(job);
    QThreadPool::globalInstance()->start(job);
}

void ConcentricCircleRender::takeFinishedPictures()
{
    if (!jobs_->hasFinished.load(std::memory_order_acquire))
        return;
    const std::lock_guard lock(jobs_->mutex);
    jobs_->hasFinished.store(false);
    // Only the pictures of the size asked for last are taken.
    if (jobs_->finishedGeneration != generation_ || jobs_->finishedGeneration <= installed_)
        return;
    installed_ = jobs_->finishedGeneration;
    pictures_ = std::move(jobs_->finished);
    jobs_->finished = {};
    picturesSize_ = jobs_->finishedSize;
    picturesScale_ = jobs_->finishedScale;
}

bool ConcentricCircleRender::isReady() const { return size_ && generation_ != 0 && installed_ == generation_; }

void ConcentricCircleRender::update(double dt)
{
    RasterRender::update(dt);
    step_ = int(positiveMod(elapsedMs_, 4 * flashStepMs) / flashStepMs);
    angle_ = step_ * 2 * std::numbers::pi / 40;
    takeFinishedPictures();
}

void ConcentricCircleRender::onGameResize(const pyrix::Vec2& size)
{
    RasterRender::onGameResize(size);
    if (size.x() < 1 || size.y() < 1)
        return;
    requestPictures(wantedScale_);
}

void ConcentricCircleRender::onRemoved()
{
    // Bumping the generation stops every job in flight and drops what it delivers.
    jobs_->wanted.store(++generation_);
    pictures_ = {};
    installed_ = 0;
    size_.reset();
}

std::size_t ConcentricCircleRender::cacheBytes() const
{
    std::size_t bytes = 0;
    for (const QImage& picture : pictures_)
        bytes += std::size_t(picture.sizeInBytes());
    return bytes;
}

void ConcentricCircleRender::render(QPainter& canvas, pyrix::PyrixGame& game)
{
    takeFinishedPictures();
    if (!size_ || pictures_[0].isNull())
        return;
    const QImage& picture = pictures_[size_t(step_)];
    const QPointF centre = viewportCentre(game);
    const std::optional<DeviceFrame> frame = deviceFrameOf(canvas);
    if (frame && frame->scale == picturesScale_) {
        const QPointF at = frame->toDevice(centre) - QPointF(picture.width() / 2.0, picture.height() / 2.0);
        DevicePixelScope device(canvas);
        canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
        canvas.drawImage(QPoint(int(std::round(at.x())), int(std::round(at.y()))), picture);
        return;
    }
    // A painter of another pixel ratio (the window moved to another screen):
    // the pictures are drawn scaled until pictures at its ratio are ready.
    if (frame && frame->scale != wantedScale_)
        requestPictures(frame->scale);
    const QSizeF logical(picturesSize_);
    canvas.drawImage(QRectF(centre - QPointF(logical.width() / 2, logical.height() / 2), logical), picture);
}

} // namespace raster
