#pragma once

// Shared helpers of the sound tests: the disk audio driver's output, console capture
// and waiting for the mixer to fall silent.

#include "game_audio/audio_device.h"
#include "support/hang_guard.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <vector>
#include <cstdlib>
#include <unistd.h>

namespace soundtest {

// Sends the audio output into a file: SDL's disk driver writes every mixed buffer
// there at the pace of a real device. Must be set up before the output opens.
class DiskAudio {
public:
    DiskAudio()
    {
        path_ = dir_.filePath(QStringLiteral("output.raw"));
        SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
        SDL_setenv("SDL_DISKAUDIOFILE", path_.toLocal8Bit().constData(), 1);
    }

    qint64 size() const { return QFileInfo(path_).size(); }

    // Bytes of one second of output, in the format the mixer really opened.
    static qint64 bytesPerSecond()
    {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        if (!Mix_QuerySpec(&frequency, &format, &channels))
            return 0;
        return qint64(frequency) * channels * qint64(SDL_AUDIO_BITSIZE(format) / 8);
    }

    // True when a 16-bit sample above `threshold` was written at or after `offset`.
    bool soundAfter(qint64 offset, int threshold = 200) const
    {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly) || !file.seek(offset & ~qint64(1)))
            return false;
        const QByteArray data = file.readAll();
        const auto* samples = reinterpret_cast<const qint16*>(data.constData());
        for (qsizetype i = 0; i < data.size() / 2; ++i) {
            if (std::abs(int(samples[i])) > threshold)
                return true;
        }
        return false;
    }

    // The largest 16-bit sample magnitude written from `from` up to `to`.
    int peakBetween(qint64 from, qint64 to) const
    {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly) || !file.seek(from & ~qint64(1)))
            return 0;
        const QByteArray data = file.read(to - (from & ~qint64(1)));
        const auto* samples = reinterpret_cast<const qint16*>(data.constData());
        int peak = 0;
        for (qsizetype i = 0; i < data.size() / 2; ++i)
            peak = std::max(peak, std::abs(int(samples[i])));
        return peak;
    }

    // Waits until at least `seconds` more output has reached the file.
    bool waitForOutput(qint64 from, double seconds) const
    {
        const qint64 wanted = from + qint64(seconds * double(bytesPerSecond()));
        return QTest::qWaitFor([&] { return size() >= wanted; }, int(seconds * 1000) + kittest::kHangGuardMs);
    }

    // The file end once what was mixed before this call has reached it: the driver
    // writes through a stdio buffer, so the file lags the mixer by a few buffers.
    qint64 settledSize() const
    {
        waitForOutput(size(), 0.2);
        return size();
    }

private:
    QTemporaryDir dir_;
    QString path_;
};

// Collects what the program prints to the console while it lives.
class ConsoleCapture {
public:
    ConsoleCapture()
    {
        file_.open();
        std::fflush(stdout);
        saved_ = dup(fileno(stdout));
        dup2(file_.handle(), fileno(stdout));
    }
    ~ConsoleCapture() { restore(); }

    QString text()
    {
        restore();
        QFile read(file_.fileName());
        read.open(QIODevice::ReadOnly);
        return QString::fromUtf8(read.readAll());
    }

private:
    void restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stdout);
        dup2(saved_, fileno(stdout));
        close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_ = -1;
};

// Plays on the mixer's channels; SDL_mixer cannot be asked once its output is closed.
inline int playing()
{
    return AudioDevice::instance().isOpen() ? Mix_Playing(-1) : 0;
}

// The SDL device SDL_mixer opened, which it does not tell: the program opens no other,
// and SDL numbers output devices from 2.
inline SDL_AudioDeviceID mixerDevice()
{
    for (SDL_AudioDeviceID id = 2; id < 16; ++id) {
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED)
            return id;
    }
    return 0;
}

// A decoded sound of the audio folder, interleaved as the output is; empty when it
// cannot be read. The output must be open.
inline std::vector<qint16> decoded(const QString& name)
{
    Mix_Chunk* chunk = AudioDevice::instance().loadChunk(name, nullptr);
    if (!chunk)
        return {};
    const auto* samples = reinterpret_cast<const qint16*>(chunk->abuf);
    std::vector<qint16> out(samples, samples + chunk->alen / 2);
    Mix_FreeChunk(chunk);
    return out;
}

// The sample index of a sound's largest sample in the direction of `sign` (+1 or -1).
inline size_t loudestIndex(const std::vector<qint16>& samples, int sign)
{
    size_t loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (sign * samples[i] > sign * samples[loudest])
            loudest = i;
    }
    return loudest;
}

inline bool waitForSilence(int timeoutMs = kittest::kHangGuardMs)
{
    return QTest::qWaitFor([] { return playing() == 0; }, timeoutMs);
}

} // namespace soundtest
