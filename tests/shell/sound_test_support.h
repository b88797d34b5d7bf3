#pragma once

// Shared helpers of the sound tests: the disk audio driver's output, console capture
// and waiting for the mixer to fall silent.

#include "game_audio/audio_device.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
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

    // Waits until at least `seconds` more output has reached the file.
    bool waitForOutput(qint64 from, double seconds) const
    {
        const qint64 wanted = from + qint64(seconds * double(bytesPerSecond()));
        return QTest::qWaitFor([&] { return size() >= wanted; }, int(seconds * 1000) + 3000);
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

inline bool waitForSilence(int timeoutMs = 5000)
{
    return QTest::qWaitFor([] { return playing() == 0; }, timeoutMs);
}

} // namespace soundtest
