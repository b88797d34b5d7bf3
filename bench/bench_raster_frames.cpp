// Not a test: the raster patterns' cost per frame (update + render into a
// 1280×720 and a 1366×768 image), the polar pictures' build time, the bytes
// the pictures take, the memory a programme adds, and one whole window frame of
// a programme. Run by hand:
//   QT_QPA_PLATFORM=offscreen bin/bench_raster_frames [windows]

#include "common/widget/common_widget.h"
#include "engine/game/pyrix_game.h"
#include "engine/widget/game_widget.h"
#include "games/fine_stimulation/stimulate_raster/base_stim_config.h"
#include "games/fine_stimulation/stimulate_raster/config/stim_a_config.h"
#include "games/fine_stimulation/stimulate_raster/config/stim_b_config.h"
#include "games/fine_stimulation/stimulate_raster/stim_a_game.h"
#include "games/fine_stimulation/stimulate_raster/stim_a_widget.h"
#include "games/raster/raster_component.h"
#include "games/raster/sub/chess_render.h"
#include "games/raster/sub/circle_render.h"
#include "games/raster/sub/concentric_circle_render.h"
#include "games/raster/sub/sin_render.h"
#include "pages/game_lists.h"
#include "pages/game_page.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <ctime>
#include <unistd.h>

// Every malloc of the process, Qt's included, so a frame that allocates shows.
static std::atomic<long> g_mallocs{0};
// glibc's own allocators, declared so the wrappers below, which replace malloc, calloc and
// realloc, can still reach them.
extern "C" void* __libc_malloc(size_t);
extern "C" void* __libc_calloc(size_t, size_t);
extern "C" void* __libc_realloc(void*, size_t);
// Each call counts one whatever its size, on any thread; relaxed order is enough because only the
// total is read.
extern "C" void* malloc(size_t n)
{
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(n);
}
extern "C" void* calloc(size_t a, size_t b)
{
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(a, b);
}
extern "C" void* realloc(void* p, size_t n)
{
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, n);
}

namespace {

constexpr int kFrames = 400;
constexpr double kDt = 1.0 / 60;

// Times in milliseconds of thread CPU time, and the mean allocation calls per timed frame.
struct Figures {
    double median, p99, worst, mallocsPerFrame;
};

// The frame's own processor time: the machine may be busy with other work,
// and time spent waiting for a core is not the frame's cost.
double threadMs()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds and nanoseconds folded into one millisecond figure.
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Runs frame 20 times untimed, then 400 times each timed alone; the allocation count spans the
// whole timed loop and is process-wide, so allocations made by other threads meanwhile add to it.
Figures measure(const std::function<void()>& frame)
{
    for (int i = 0; i < 20; ++i) // warm-up: pictures made, caches filled
        frame();
    std::vector<double> times;
    times.reserve(kFrames);
    const long before = g_mallocs.load();
    for (int i = 0; i < kFrames; ++i) {
        const double start = threadMs();
        frame();
        times.push_back(threadMs() - start);
    }
    const long mallocs = g_mallocs.load() - before;
    std::sort(times.begin(), times.end());
    // With 400 frames the median is index 200 and the p99 index size_t(396.0) = 396.
    return {times[times.size() / 2], times[size_t(times.size() * 0.99)], times.back(), double(mallocs) / kFrames};
}

void print(const char* what, QSize size, const Figures& f)
{
    std::printf("%-34s %4dx%-4d median %.3f ms  p99 %.3f ms  worst %.3f ms  mallocs/frame %.2f\n", what, size.width(),
                size.height(), f.median, f.p99, f.worst, f.mallocsPerFrame);
}

// The second field of /proc/self/statm is the resident size in pages, turned into KiB by the page
// size; 0 when the file cannot be read, and a missing field also gives 0.
long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLong() * sysconf(_SC_PAGESIZE) / 1024;
}

void waitForPictures(raster::RasterRender& render)
{
    // Only the polar render has pictures to wait for; any other render returns at once.
    auto* polar = dynamic_cast<raster::ConcentricCircleRender*>(&render);
    if (!polar)
        return;
    // Polls every millisecond, calling update(0) between checks, which advances no time.
    while (!polar->isReady()) {
        QThread::msleep(1);
        polar->update(0);
    }
}

void backgroundPatterns(QSize size)
{
    pyrix::PyrixGame game;
    game.onGameResize(pyrix::Vec2(size.width(), size.height()));
    raster::RasterComponent background(game);
    background.onGameResize(pyrix::Vec2(size.width(), size.height()));
    // The 0.8 s update comes before the wait, and the wait is for the pictures of every render the
    // component holds.
    background.update(0.8);
    for (const auto& render : background.renders())
        waitForPictures(*render);
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    static const char* names[] = {"background 0 bars black/white",  "background 1 bars red/yellow",
                                  "background 2 board black/white", "background 3 board red/yellow",
                                  "background 4 polar black/white", "background 5 polar red/yellow",
                                  "background 6 full black/white",  "background 7 full red/yellow"};
    for (int k = 0; k < 8; ++k) {
        // Into the pattern's three seconds.
        while (background.currentIndex() != k)
            background.update(0.1);
        // One painter for all frames, so the counts are the frame's own.
        QPainter painter(&canvas);
        const Figures f = measure([&] {
            background.update(kDt);
            background.render(painter);
        });
        painter.end();
        print(names[k], size, f);
        // Stay in the pattern's window.
        while (background.currentIndex() == k)
            background.update(0.5);
        // (k + 1) % 8, so after the last pattern the loop walks on to pattern 0 again, and the
        // same component goes on through the next pattern.
        while (background.currentIndex() != (k + 1) % 8)
            background.update(0.1);
    }
    // Each of the eight renders is drawn once directly, so every cache it keeps is built before
    // cacheBytes is read.
    for (int k = 0; k < 8; ++k) {
        QPainter painter(&canvas);
        background.renders()[size_t(k)]->render(painter, game);
    }
    std::printf("background cache at %dx%d: %zu bytes (%.2f MiB)\n", size.width(), size.height(),
                background.cacheBytes(), background.cacheBytes() / 1048576.0);
}

void programmeKinds(QSize size)
{
    using namespace raster;
    using namespace raster::colors;
    pyrix::PyrixGame game;
    game.onGameResize(pyrix::Vec2(size.width(), size.height()));
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    struct Kind {
        const char* name;
        std::unique_ptr<RasterRender> render;
    };
    std::vector<Kind> kinds;
    // Each kind is a render of its own, outside any RasterComponent, so its figures are its cost
    // alone.
    kinds.push_back({"A bars drifting right", std::make_unique<SinRender>(std::vector<ColorList>{{black, white}}, RasterDirection::right)});
    kinds.push_back({"A bars drifting down", std::make_unique<SinRender>(std::vector<ColorList>{{black, white}}, RasterDirection::bottom)});
    kinds.push_back({"A bars turning", std::make_unique<SinRender>(std::vector<ColorList>{{red, green}}, RasterDirection::rotationLeft)});
    kinds.push_back({"A bars flashing, two lists",
                     std::make_unique<SinRender>(std::vector<ColorList>{{black, white}, {red, green}}, RasterDirection::flashV)});
    kinds.push_back({"B board flashing", std::make_unique<ChessRender>(ColorList{black, white}, RasterDirection::flashV)});
    kinds.push_back({"B board drifting left", std::make_unique<ChessRender>(ColorList{black, white}, RasterDirection::left)});
    kinds.push_back({"B board drifting up", std::make_unique<ChessRender>(ColorList{black, red}, RasterDirection::top)});
    kinds.push_back({"B rings contracting", std::make_unique<CircleRender>(ColorList{black, white}, RasterDirection::rotationLeft)});
    kinds.push_back({"B rings expanding", std::make_unique<CircleRender>(ColorList{black, red}, RasterDirection::rotationRight)});
    for (Kind& kind : kinds) {
        // Sized before timing, so the measure's warm-up frames take any first-size work out of the
        // figures.
        kind.render->onGameResize(pyrix::Vec2(size.width(), size.height()));
        QPainter painter(&canvas);
        const Figures f = measure([&] {
            kind.render->update(kDt);
            kind.render->render(painter, game);
        });
        painter.end();
        print(kind.name, size, f);
    }
}

void polarBuildTimes()
{
    for (QSize size : {QSize(1280, 720), QSize(1366, 768)}) {
        QElapsedTimer clock;
        clock.start();
        // One call of buildPictures at each size, timed by wall clock; the byte figure is four
        // times the first picture, so it holds when all four are the same size.
        const auto pictures = raster::ConcentricCircleRender::buildPictures({raster::colors::black, raster::colors::white}, size, 1.0);
        std::printf("polar pictures (four) at %dx%d: %.1f ms on one pool thread, %lld bytes\n", size.width(),
                    size.height(), clock.nsecsElapsed() / 1e6, 4LL * pictures[0].sizeInBytes());
    }
}

void programmeCaches()
{
    // Both programmes at 1280×720 only.
    QSize size(1280, 720);
    pyrix::PyrixGame game;
    game.onGameResize(pyrix::Vec2(1280, 720));
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    for (int mode : {0, 1}) {
        std::unique_ptr<stimulate_raster::BaseStimulateConfig> config;
        if (mode == 0)
            config = std::make_unique<stimulate_raster::StimulateAConfig>();
        else
            config = std::make_unique<stimulate_raster::StimulateBConfig>();
        for (raster::RasterRender* render : config->allRenders()) {
            render->onGameResize(pyrix::Vec2(1280, 720));
            // Each render is sized, advanced by 0.6 s and drawn once, so the cache counted
            // afterwards holds what every render builds when it first draws.
            render->update(0.6);
            QPainter painter(&canvas);
            render->render(painter, game);
        }
        std::printf("programme %c cache at 1280x720 with every render drawn once: %zu bytes (%.3f MiB)\n",
                    mode == 0 ? 'A' : 'B', config->cacheBytes(), config->cacheBytes() / 1048576.0);
    }
}

void wholeWindow(int mode, QSize size)
{
    // The screen of this entry is taken as a StimulateWidget further down.
    const GameInfo& info = gameList1().at(mode == 0 ? 5 : 6);
    QWidget window;
    window.resize(size);
    // Read before the page is made, so the difference covers the page, its screen, the game and
    // what the 30 renders build.
    const long before = residentKiB();
    auto* page = new GamePage(info, &window);
    page->resize(size);
    window.show();
    auto* screen = qobject_cast<stimulate_raster::StimulateWidget*>(page->gameScreen());
    QApplication::processEvents();
    // Events are run until the view has its render box; until then there is nothing to advance.
    while (!screen->gameView()->renderBox())
        QApplication::processEvents();
    // Past the first 2.8 s, so that every render has its size.
    for (int i = 0; i < 200; ++i)
        screen->game()->update(kDt);
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    // Thirty whole renders before the second memory reading, so caches filled by drawing are
    // counted.
    for (int i = 0; i < 30; ++i)
        page->render(&canvas);
    std::printf("resident memory added by opening programme %c: %ld KiB\n", mode == 0 ? 'A' : 'B',
                residentKiB() - before);
    // A whole frame here is the game's update plus the render of the entire page, text widgets
    // included.
    const Figures all = measure([&] {
        screen->game()->update(kDt);
        page->render(&canvas);
    });
    print(mode == 0 ? "A whole window frame" : "B whole window frame", size, all);
    // Found by object name; rendered alone into an image of its own size, so its cost can be read
    // as a share of the whole frame.
    QWidget* column = screen->findChild<QWidget*>(QStringLiteral("progressColumn"));
    QImage small(column->size(), QImage::Format_ARGB32_Premultiplied);
    const Figures texts = measure([&] { column->render(&small); });
    print("  of which the text column", size, texts);
    // Deleted before returning, so this page and its game are gone before the next call opens the
    // other programme.
    delete page;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // With the argument windows only the whole-window figures are taken.
    if (argc > 1 && QByteArray(argv[1]) == "windows") {
        // Only the whole windows, programme B first: each figure of resident
        // memory is truest for the first programme a process opens.
        for (int mode : {1, 0})
            wholeWindow(mode, QSize(1280, 720));
        return 0;
    }
    for (QSize size : {QSize(1280, 720), QSize(1366, 768)})
        backgroundPatterns(size);
    for (QSize size : {QSize(1280, 720), QSize(1366, 768)})
        programmeKinds(size);
    polarBuildTimes();
    programmeCaches();
    for (int mode : {0, 1})
        wholeWindow(mode, QSize(1280, 720));
    // Waits for any work still queued on Qt's global thread pool before main returns and the
    // application is destroyed.
    QThreadPool::globalInstance()->waitForDone();
    return 0;
}
