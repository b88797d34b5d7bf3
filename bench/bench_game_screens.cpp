// The frame-time table of every native game screen in the catalogue: each is
// opened on its game page at 1280x720, started as a patient starts it (its
// dialogs answered), and then runs 600 frames of 1/60 s with a scripted input
// every few frames. A frame is the update and the render of every engine view
// on the screen into a raster QImage (a screen without one: the render of the
// whole screen); the table gives the median, p99 and worst of it, in wall
// time and in the UI thread's CPU time, and the operator-new calls per frame.
// The CPU time leaves out what other programs take of the machine meanwhile,
// so a table taken on a busy machine still tells what a frame costs; the wall
// time also counts what the frame waits for.
//
//   build/bin/bench_game_screens            (offscreen, in a home folder of its own)
//   build/bin/bench_game_screens 拼图       (only the entries whose name holds the word)
//   ZEVU_BENCH_PICTURES=<folder> ...         (also saves each entry's last frame there, to look at)
//
// New screens join the table by being switched on in the catalogue.

#include "common/widget/navigator.h"
#include "engine/game/game_render_box.h"
#include "engine/widget/game_widget.h"
#include "kv/global_kv.h"
#include "pages/game_lists.h"
#include "pages/game_page.h"
#include "pages/game_time_widget.h"
#include "pages/pending_game_screen.h"
#include "support/allocation_counter.h"
#include "support/screen_player.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int kWarmUpFrames = 30;
constexpr int kFrames = 600;
const QSize kCanvas(1280, 720);

struct Figures {
    double medianMs = 0, p99Ms = 0, worstMs = 0;
};

struct Row {
    QString name;
    bool engine = false;
    Figures wall, cpu;
    double allocationsPerFrame = 0;
};

// The CPU time of the calling thread, in nanoseconds.
qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Columns on a terminal: a Chinese character takes two.
int displayWidth(const QString& text)
{
    int width = 0;
    for (QChar c : text)
        width += c.unicode() >= 0x2E80 ? 2 : 1;
    return width;
}

double percentile(const std::vector<double>& sorted, double p)
{
    const size_t at = std::min(sorted.size() - 1, size_t(p * double(sorted.size() - 1) + 0.5));
    return sorted[at];
}

Figures figuresOf(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return {.medianMs = percentile(times, 0.5), .p99Ms = percentile(times, 0.99), .worstMs = times.back()};
}

Row measure(const GameInfo& info)
{
    Row row{.name = info.name};
    Navigator navigator;
    navigator.resize(kCanvas);
    navigator.push(new QWidget);
    auto* page = new GamePage(info);
    navigator.push(page);
    navigator.show();
    if (!QTest::qWaitForWindowExposed(&navigator))
        std::fprintf(stderr, "the window was not exposed\n");
    QWidget* screen = page->gameScreen();
    pagestest::ScreenPlayer player(navigator, screen);

    QImage canvas(kCanvas, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> times, cpuTimes;
    times.reserve(kFrames);
    cpuTimes.reserve(kFrames);
    size_t allocations = 0;
    for (int n = 0; int(times.size()) < kFrames && n < 4 * (kWarmUpFrames + kFrames); ++n) {
        // Dialogs and input are the player's time, not the frame's.
        if (player.answerAll() > 0)
            continue;
        player.scriptedInput(n);
        const QList<pyrix::GameWidget*> views = player.runningViews();
        row.engine = row.engine || !views.isEmpty();
        const size_t allocatedBefore = allocation_counter::count();
        const qint64 cpuBefore = threadCpuNs();
        QElapsedTimer clock;
        clock.start();
        if (views.isEmpty()) {
            screen->render(&canvas);
        } else {
            // What the view's paint does, into the picture: the background, then the game.
            QPainter painter(&canvas);
            for (pyrix::GameWidget* view : views) {
                view->renderBox()->gameLoopCallback(pagestest::ScreenPlayer::kFrameSeconds);
                painter.save();
                painter.translate(view->mapTo(screen, QPoint()));
                painter.fillRect(view->rect(), view->game().backgroundColor());
                view->renderBox()->paint(painter);
                painter.restore();
            }
        }
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        const double cpuMs = double(threadCpuNs() - cpuBefore) / 1e6;
        const size_t allocated = allocation_counter::count() - allocatedBefore;
        // A screen without an engine view moves by its own timers, between frames.
        if (views.isEmpty())
            QTest::qWait(16);
        else
            QCoreApplication::processEvents();
        if (n < kWarmUpFrames)
            continue;
        times.push_back(ms);
        cpuTimes.push_back(cpuMs);
        allocations += allocated;
    }
    const QString pictures = qEnvironmentVariable("ZEVU_BENCH_PICTURES");
    if (!pictures.isEmpty() && !canvas.save(pictures + QLatin1Char('/') + info.name + QStringLiteral(".png")))
        std::fprintf(stderr, "could not save the last frame of %s\n", info.name.toUtf8().constData());
    if (times.empty())
        return row;
    row.wall = figuresOf(times);
    row.cpu = figuresOf(cpuTimes);
    row.allocationsPerFrame = double(allocations) / double(times.size());
    return row;
}

} // namespace

int main(int argc, char** argv)
{
    // Never the patient's settings, nor a window on the desktop.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    GlobalKV::instance();
    if (!QTest::qWaitFor([] { return GlobalKV::instance().rightVision.isLoaded(); }, 2000))
        std::fprintf(stderr, "the settings did not load\n");
    // The training clock stays still: the benchmark trains nobody.
    GameTimeWidget::setTickIntervalForTesting(24 * 3600 * 1000);

    std::printf("%-28s %30s   %30s %14s\n", "", "wall time (ms)", "UI thread CPU time (ms)", "");
    std::printf("%-28s %10s %9s %9s   %10s %9s %9s %14s\n", "entry", "median", "p99", "worst", "median", "p99",
                "worst", "allocs/frame");
    int standIns = 0;
    for (auto list : {gameList1, gameList2, gameList3, gameList4, gameList5}) {
        for (const GameInfo& info : list()) {
            if (!only.isEmpty() && !info.name.contains(only))
                continue;
            {
                const std::unique_ptr<QWidget> probe(info.widget.create());
                if (qobject_cast<PendingGameScreen*>(probe.get())) {
                    ++standIns;
                    continue;
                }
            }
            const Row row = measure(info);
            const QString name = row.name + (row.engine ? QString() : QStringLiteral(" (paint only)"));
            std::printf("%s%*s %10.3f %9.3f %9.3f   %10.3f %9.3f %9.3f %14.1f\n", name.toUtf8().constData(),
                        std::max(0, 28 - displayWidth(name)), "", row.wall.medianMs, row.wall.p99Ms,
                        row.wall.worstMs, row.cpu.medianMs, row.cpu.p99Ms, row.cpu.worstMs,
                        row.allocationsPerFrame);
            std::fflush(stdout);
        }
    }
    std::printf("%d stand-in screens not measured\n", standIns);
    return 0;
}
