// The engine's cost per frame: 500 moving rectangles updated and drawn into a
// 1280×720 image through the component tree, against the same rectangles moved
// and drawn by a plain QPainter loop.

#include "engine/examples/demo_rectangle.h"
#include "engine/game/pyrix_game.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace {

constexpr int boxCount = 500;
constexpr double frameTime = 1.0 / 60;
constexpr double canvasWidth = 1280;
constexpr double canvasHeight = 720;
constexpr double boxSize = 24;
const QColor background = QColor::fromRgba(0xFFFF00FF);
const QColor boxColor = QColor::fromRgba(0xFFFF0000);

// A box's top-left corner and its velocity in pixels per second, shared by both benchmarks.
struct Start {
    QPointF position;
    QPointF velocity;
};

std::vector<Start> starts()
{
    // A fixed seed gives both benchmarks and every run the same 500 boxes. Each box lies fully
    // inside the canvas, and each speed axis is in [-100, 100).
    QRandomGenerator random(7);
    std::vector<Start> list;
    for (int i = 0; i < boxCount; ++i) {
        list.push_back({{random.bounded(canvasWidth - boxSize), random.bounded(canvasHeight - boxSize)},
                        {random.bounded(200.0) - 100, random.bounded(200.0) - 100}});
    }
    return list;
}

// Bounces off the canvas edges.
void step(double& at, double& speed, double dt, double limit)
{
    // For example, with at 1255, speed 100 and dt 1/60, at becomes 1256.67, which is past the
    // limit of 1280 - 24 = 1256. The speed flips to -100 and at is clamped back to 1256.
    at += speed * dt;
    if (at < 0 || at > limit) {
        speed = -speed;
        at = std::clamp(at, 0.0, limit);
    }
}

// Moves itself with the same `step` as the plain loop, so the two benchmarks differ only in going
// through the component tree.
class MovingBox : public pyrixdemo::DemoRectangle {
public:
    explicit MovingBox(const Start& start)
        : DemoRectangle(boxColor, QPainter::CompositionMode_SourceOver), velocity_(start.velocity)
    {
        setPosition(pyrix::Vec2::fromOffset(start.position));
        setSize(pyrix::Vec2{boxSize, boxSize});
    }
    void update(double dt) override
    {
        double x = position().x();
        double y = position().y();
        step(x, velocity_.rx(), dt, canvasWidth - boxSize);
        step(y, velocity_.ry(), dt, canvasHeight - boxSize);
        // Both coordinates are written back together after each axis has been stepped.
        position().setValues(x, y);
    }

private:
    QPointF velocity_;
};

class BoxesGame : public pyrix::PyrixGame {
public:
    std::optional<QFuture<void>> onLoad() override
    {
        for (const Start& start : starts()) {
            add(std::make_shared<MovingBox>(start));
        }
        // No future is returned, so loading ends within `load`.
        return std::nullopt;
    }
    QColor backgroundColor() const override { return background; }
};

void BM_EngineFrame(benchmark::State& state)
{
    auto game = std::make_shared<BoxesGame>();
    // Same start as the game view gives it: resize, load, mount and a zero-length update before
    // the timed loop.
    game->onGameResize(pyrix::Vec2{canvasWidth, canvasHeight});
    game->load();
    game->mount();
    game->update(0);
    QImage image(int(canvasWidth), int(canvasHeight), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        game->update(frameTime);
        // As the game view paints: the background, then the game.
        QPainter painter(&image);
        painter.fillRect(image.rect(), game->backgroundColor());
        game->render(painter);
    }
    // Keeps the drawing into the image from being treated as unused and left out.
    benchmark::DoNotOptimize(image.bits());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

void BM_PlainPainterFrame(benchmark::State& state)
{
    // A plain vector of the same starts, moved and filled with QPainter alone, as the baseline for
    // the engine's frame.
    std::vector<Start> boxes = starts();
    QImage image(int(canvasWidth), int(canvasHeight), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        for (Start& box : boxes) {
            step(box.position.rx(), box.velocity.rx(), frameTime, canvasWidth - boxSize);
            step(box.position.ry(), box.velocity.ry(), frameTime, canvasHeight - boxSize);
        }
        QPainter painter(&image);
        painter.fillRect(image.rect(), background);
        for (const Start& box : boxes) {
            painter.fillRect(QRectF(box.position, QSizeF(boxSize, boxSize)), boxColor);
        }
    }
    benchmark::DoNotOptimize(image.bits());
}
BENCHMARK(BM_PlainPainterFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // The application object exists before any benchmark paints and lives through all of them.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
