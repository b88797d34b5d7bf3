// The generated sounds: every file the program plays is real MP3 that SDL_mixer
// decodes, of a sensible length, audible, and the music tracks differ and loop
// without a gap of silence at the seam.
#include "common/utils/asset_bundle.h"
#include "game_audio/audio_device.h"
#include "game_audio/game_sound_res.h"
#include "sound_test_support.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace {
// Samples are in the format the mixer opened, read as 16-bit. frequency and channels come from
// Mix_QuerySpec, so seconds() divides the interleaved count by both: 88200 samples at 2 channels
// and 44100 Hz give 1.0 s.
struct Decoded {
    std::vector<qint16> samples; // interleaved
    int channels = 0;
    int frequency = 0;
    double seconds() const { return double(samples.size()) / channels / frequency; }
    // Seconds are converted to frames, then to interleaved sample indices. `last` is clamped to
    // the buffer, so a `to` past the end is harmless, and a `from` at or past the end leaves the
    // loop empty and the peak 0.
    int peakIn(double from, double to) const
    {
        const auto first = size_t(from * frequency) * size_t(channels);
        const auto last = std::min(samples.size(), size_t(to * frequency) * size_t(channels));
        int peak = 0;
        for (size_t i = first; i < last; ++i)
            peak = std::max(peak, std::abs(int(samples[i])));
        return peak;
    }
};

// Decodes through the program's own loadChunk and copies the samples out before the chunk is
// freed. On failure the error is logged and an empty Decoded is returned, which the callers'
// checks then reject.
Decoded decode(const QString& name)
{
    Decoded out;
    QString error;
    Mix_Chunk* chunk = AudioDevice::instance().loadChunk(name, &error);
    if (!chunk) {
        qWarning() << error;
        return out;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&out.frequency, &format, &out.channels);
    const auto* data = reinterpret_cast<const qint16*>(chunk->abuf);
    out.samples.assign(data, data + chunk->alen / 2);
    Mix_FreeChunk(chunk);
    return out;
}
} // namespace

class TestAudioAssets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The output must be open before any decode, since chunk loading and Mix_QuerySpec depend on
    // it; an empty result from open() means it succeeded.
    void initTestCase() { QVERIFY(!AudioDevice::instance().open().has_value()); }
    void cleanupTestCase() { AudioDevice::instance().close(); }

    void everySoundDecodes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<double>("shortest");
        QTest::addColumn<double>("longest");
        // Tracks with bgm in their path may run 3 to 15 s and other game sounds 0.04 to 1 s; the
        // named effect files below are allowed up to 2 s.
        for (GameSound sound : GameSound::values()) {
            const bool music = sound.path().contains(QStringLiteral("bgm"));
            QTest::newRow(qPrintable(sound.sound())) << sound.path() << (music ? 3.0 : 0.04) << (music ? 15.0 : 1.0);
        }
        for (const char* path : {GameSoundFiles::victory, GameSoundFiles::defeat, GameSoundFiles::move,
                                 GameSoundFiles::click, GameSoundFiles::damage, GameSoundFiles::timeDown})
            QTest::newRow(path) << QString::fromLatin1(path) << 0.04 << 2.0;
    }

    void everySoundDecodes()
    {
        QFETCH(QString, path);
        QFETCH(double, shortest);
        QFETCH(double, longest);
        const std::optional<QByteArray> bytes = AssetBundle::bytes(path);
        QVERIFY2(bytes, qPrintable(path));
        // An MPEG audio frame (after an optional ID3 tag) begins with 11 set sync bits.
        const auto* head = reinterpret_cast<const unsigned char*>(bytes->constData());
        // Masking with 0xE0 keeps the top three bits of the second byte, which together with the
        // eight bits of 0xFF make the eleven sync bits.
        QVERIFY(bytes->size() > 4 && head[0] == 0xFF && (head[1] & 0xE0) == 0xE0);

        const Decoded sound = decode(GameSoundFiles::nameOf(path));
        QVERIFY(!sound.samples.empty());
        QVERIFY2(sound.seconds() >= shortest && sound.seconds() <= longest, qPrintable(QString::number(sound.seconds())));
        // A peak above 3000 rules out a near-silent file, and a peak reaching 32767 is treated as
        // clipped.
        QVERIFY(sound.peakIn(0, sound.seconds()) > 3000);
        QVERIFY(sound.peakIn(0, sound.seconds()) < 32767); // no clipping
    }

    // The worst case of the mix: the effect's loudest sample lands on the loudest sample
    // of the loudest music, at the volume that music plays at.
    void anEffectOverTheLoudestMusicStaysInRange_data()
    {
        QTest::addColumn<QString>("effect");
        for (GameSound sound : {GameSound::fire, GameSound::failed, GameSound::success})
            QTest::newRow(qPrintable(sound.sound())) << sound.path();
        for (const char* path : {GameSoundFiles::victory, GameSoundFiles::defeat, GameSoundFiles::move,
                                 GameSoundFiles::click, GameSoundFiles::damage, GameSoundFiles::timeDown})
            QTest::newRow(path) << QString::fromLatin1(path);
    }

    void anEffectOverTheLoudestMusicStaysInRange()
    {
        QFETCH(QString, effect);
        double loudestMusic = 0;
        for (GameSound sound : {GameSound::bgm1, GameSound::bgm2, GameSound::bgm3, GameSound::bgm4, GameSound::bgm5}) {
            const Decoded music = decode(sound.sound());
            // The volume is rounded to a whole mixer step before scaling. For example, 0.3 ×
            // MIX_MAX_VOLUME (128) = 38.4 rounds to 38, a level of 38 / 128 ≈ 0.297, so a music
            // peak of 20000 counts as about 5938.
            const double level = double(std::lround(sound.volume() * MIX_MAX_VOLUME)) / MIX_MAX_VOLUME;
            loudestMusic = std::max(loudestMusic, music.peakIn(0, music.seconds()) * level);
        }
        const Decoded sound = decode(GameSoundFiles::nameOf(effect));
        // Peaks are added as if they coincided, the worst case, with the effect counted at full
        // volume.
        const double sum = loudestMusic + sound.peakIn(0, sound.seconds());
        QVERIFY2(sum < 32767, qPrintable(QStringLiteral("%1 + %2").arg(loudestMusic).arg(sum - loudestMusic)));
    }

    void musicLoopsWithoutAGap_data()
    {
        QTest::addColumn<int>("track");
        for (GameSound sound : {GameSound::bgm1, GameSound::bgm2, GameSound::bgm3, GameSound::bgm4, GameSound::bgm5})
            QTest::newRow(qPrintable(sound.sound())) << int(GameSound::Value(sound));
    }

    void musicLoopsWithoutAGap()
    {
        QFETCH(int, track);
        const GameSound sound = GameSound::Value(track);
        const Decoded music = decode(sound.sound());
        // Both the first and the last 20 ms must peak above 300, so neither side of the loop seam
        // is silent.
        QVERIFY(music.peakIn(0, 0.02) > 300);
        QVERIFY(music.peakIn(music.seconds() - 0.02, music.seconds()) > 300);

        const std::optional<QByteArray> bytes = AssetBundle::bytes(sound.path());
        // The same bytes must also open as streamed Mix_Music; the final 1 hands the RWops to
        // SDL_mixer to free along with the music.
        Mix_Music* stream = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes->constData(), int(bytes->size())), 1);
        QVERIFY2(stream, Mix_GetError());
        Mix_FreeMusic(stream);
    }

    void musicTracksDiffer()
    {
        std::vector<Decoded> tracks;
        for (GameSound sound : {GameSound::bgm1, GameSound::bgm2, GameSound::bgm3, GameSound::bgm4, GameSound::bgm5})
            tracks.push_back(decode(sound.sound()));
        // Each pair of tracks is compared once, and the message names the two bgm numbers that
        // match.
        for (size_t a = 0; a < tracks.size(); ++a)
            for (size_t b = a + 1; b < tracks.size(); ++b)
                QVERIFY2(tracks[a].samples != tracks[b].samples, qPrintable(QStringLiteral("bgm%1 = bgm%2").arg(a + 1).arg(b + 1)));
    }
};

QTEST_MAIN(TestAudioAssets)
#include "test_audio_assets.moc"
