// Benchmark, not a test: the delay from playSuccessSound to the first non-silent
// sample handed to SDL's disk driver.
//
// The disk driver writes through a stdio buffer, so the file itself shows samples
// only in blocks of a few kilobytes. The samples are therefore timed where the
// driver receives them: the mixer's post-mix hook runs on the audio thread on each
// mixed buffer just before the driver writes it. The file's own delay is printed too.
#include "game_audio/sound_player_pyrix.h"
#include "kv/global_kv.h"
#include "shell/sound_test_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>

namespace {
using Clock = std::chrono::steady_clock;

struct Probe {
    std::atomic<bool> armed{false};
    std::atomic<Clock::rep> heardAt{0};
};

void SDLCALL postMix(void* data, Uint8* stream, int length)
{
    auto* probe = static_cast<Probe*>(data);
    if (!probe->armed.load())
        return;
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    for (int i = 0; i < length / 2; ++i) {
        if (std::abs(int(samples[i])) > 200) {
            probe->heardAt = Clock::now().time_since_epoch().count();
            probe->armed = false;
            return;
        }
    }
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[size_t(std::min<double>(values.size() - 1, p * double(values.size())))];
}
} // namespace

int main(int argc, char* argv[])
{
    soundtest::DiskAudio output;
    QApplication app(argc, argv);
    QTemporaryDir settings;
    GlobalKV kv(std::make_shared<KeyValueStore>(settings.filePath(QStringLiteral("kv.ini"))));
    QWidget page;
    SoundPlayerPyrix player(kv);
    player.init(&page);
    if (!QTest::qWaitFor([&] { return player.successPool() && !kv.initAudioPlayer.value(); }, 3000)) {
        std::fprintf(stderr, "the success pool did not start\n");
        return 1;
    }

    Probe probe;
    Mix_SetPostMix(&postMix, &probe);
    std::vector<double> mixed;
    std::vector<double> inFile;
    const int runs = argc > 1 ? std::atoi(argv[1]) : 40;
    for (int run = 0; run < runs; ++run) {
        if (!soundtest::waitForSilence())
            return 1;
        const qint64 from = output.settledSize();
        QTest::qWait(int(QRandomGenerator::global()->bounded(20))); // land anywhere in a buffer
        probe.heardAt = 0;
        probe.armed = true;
        const auto start = Clock::now();
        player.playSuccessSound();
        QElapsedTimer file;
        file.start();
        while (!output.soundAfter(from) && file.elapsed() < 2000)
            QTest::qWait(1);
        inFile.push_back(double(file.nsecsElapsed()) / 1e6);
        if (!QTest::qWaitFor([&] { return probe.heardAt.load() != 0; }, 1000)) {
            std::fprintf(stderr, "run %d: the effect never reached the output\n", run);
            return 1;
        }
        const auto heard = Clock::time_point(Clock::duration(probe.heardAt.load()));
        mixed.push_back(std::chrono::duration<double, std::milli>(heard - start).count());
    }
    Mix_SetPostMix(nullptr, nullptr);
    player.dispose();

    std::printf("playSuccessSound -> first non-silent sample, %d runs (ms)\n", runs);
    std::printf("  handed to the disk driver: median %.2f  p95 %.2f  max %.2f\n", percentile(mixed, 0.5),
                percentile(mixed, 0.95), percentile(mixed, 1.0));
    std::printf("  visible in the file:       median %.2f  p95 %.2f  max %.2f\n", percentile(inFile, 0.5),
                percentile(inFile, 0.95), percentile(inFile, 1.0));
    return 0;
}
