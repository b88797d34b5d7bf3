// What really reaches the audio output: SDL's disk driver writes the mixed samples
// to a file, which the test reads back.
#include "game_audio/sound_play_helper.h"
#include "kv/global_kv.h"
#include "sound_test_support.h"
#include "support/hang_guard.h"

#include <QWidget>

using Operation = void (SoundPlayHelper::*)();
// Registering the pointer-to-member type lets a QTest data column carry which SoundPlayHelper
// method a row plays, called later as (sound().*effect)().
Q_DECLARE_METATYPE(Operation)

class TestSoundOutput : public QObject {
    Q_OBJECT

private:
    // Members are built in declaration order, so this comes before page_ and before any slot calls
    // sound().init.
    soundtest::DiskAudio output_; // before the service opens the output
    QWidget page_;
    SoundPlayHelper& sound() { return SoundPlayHelper::instance(); }
    GlobalKV& kv() { return GlobalKV::instance(); }

private Q_SLOTS:
    void initTestCase()
    {
        // Lets events already queued run before the service starts.
        QTest::qWait(0);
        sound().init(&page_);
        // Plays made while initAudioPlayer still holds are dropped, as the service test shows, so
        // every test here waits for start-up to finish first.
        QTRY_VERIFY_WITH_TIMEOUT(!kv().initAudioPlayer.value(), kittest::kHangGuardMs);
    }

    void cleanupTestCase() { sound().dispose(); }

    void anIdleServiceWritesSilence()
    {
        // The baseline is taken before waiting, so waitForOutput asks for new output after it, and
        // soundAfter must then find nothing above silence in that stretch.
        const qint64 from = output_.settledSize();
        QVERIFY(output_.waitForOutput(from, 0.3));
        QVERIFY(!output_.soundAfter(from));
    }

    void anEffectReachesTheOutput_data()
    {
        QTest::addColumn<bool>("pooled");
        QTest::newRow("pooled") << true;
        QTest::newRow("one-shot") << false;
    }

    void anEffectReachesTheOutput()
    {
        QFETCH(bool, pooled);
        // Starting from silence means any sound found after `from` can only come from this play.
        QVERIFY(soundtest::waitForSilence());
        const qint64 from = output_.size();
        // The pooled row goes through the success pool; the victory sound plays without one, as
        // the prompt test shows, which makes it the one-shot row.
        pooled ? sound().playSuccessSound() : sound().playVictorySound();
        QTRY_VERIFY_WITH_TIMEOUT(output_.soundAfter(from), kittest::kHangGuardMs);
    }

    void effectsOffLeaveOnlyTheMusic()
    {
        QVERIFY(soundtest::waitForSilence());
        // With soundOpen off, none of the three effects may add sound; the switch is turned back
        // on at the end so later tests start with effects enabled.
        kv().soundOpen.setValue(false);
        const qint64 from = output_.settledSize();
        sound().playSuccessSound();
        sound().playShootSound();
        sound().playVictorySound();
        QVERIFY(output_.waitForOutput(from, 0.5));
        QVERIFY(!output_.soundAfter(from));

        // Music ignores soundOpen, so bgm4 must still reach the output even with effects off.
        const qint64 music = output_.size();
        sound().playBgm(GameSound::bgm4);
        QTRY_VERIFY_WITH_TIMEOUT(output_.soundAfter(music), kittest::kHangGuardMs);
        sound().stopBgm();
        kv().soundOpen.setValue(true);
    }

    // A mix past the 16-bit range is clipped, heard as a harsh click on every tap.
    void effectsOverFullVolumeMusicStayInRange_data()
    {
        QTest::addColumn<GameSound>("music");
        QTest::addColumn<Operation>("effect");
        QTest::addColumn<QString>("effectFile");
        QTest::newRow("success over bgm4") << GameSound(GameSound::bgm4) << &SoundPlayHelper::playSuccessSound
                                           << GameSound(GameSound::success).sound();
        QTest::newRow("success over bgm3") << GameSound(GameSound::bgm3) << &SoundPlayHelper::playSuccessSound
                                           << GameSound(GameSound::success).sound();
        QTest::newRow("failed over bgm4") << GameSound(GameSound::bgm4) << &SoundPlayHelper::playFailedSound
                                          << GameSound(GameSound::failed).sound();
        QTest::newRow("shoot over bgm5") << GameSound(GameSound::bgm5) << &SoundPlayHelper::playShootSound
                                         << GameSound(GameSound::fire).sound();
        QTest::newRow("victory over bgm4") << GameSound(GameSound::bgm4) << &SoundPlayHelper::playVictorySound
                                           << GameSoundFiles::nameOf(QString::fromLatin1(GameSoundFiles::victory));
    }

    void effectsOverFullVolumeMusicStayInRange()
    {
        QFETCH(GameSound, music);
        QFETCH(Operation, effect);
        QFETCH(QString, effectFile);
        QVERIFY(soundtest::waitForSilence());
        sound().playBgm(music);
        // Both start in the same mixed buffer (the mixer waits while the lock is held),
        // the music about where its loudest sample meets the effect's loudest one of the
        // same sign: the worst case, as near as the decoder's seek allows.
        const std::vector<qint16> effectSamples = soundtest::decoded(effectFile);
        const std::vector<qint16> musicSamples = soundtest::decoded(music.sound());
        QVERIFY(!effectSamples.empty() && !musicSamples.empty());
        // sumAt(s) adds the loudest samples of sign s from both decodes and multiplies by s, so
        // both signs compare as magnitudes: peaks of +20000 and +15000 give 35000 for s=1, and
        // -18000 and -16000 give 34000 for s=-1, so sign becomes 1.
        const auto sumAt = [&](int s) {
            return s * (effectSamples[soundtest::loudestIndex(effectSamples, s)]
                        + musicSamples[soundtest::loudestIndex(musicSamples, s)]);
        };
        const int sign = sumAt(-1) > sumAt(1) ? -1 : 1;
        // Halving the byte rate counts each 16-bit sample as two bytes.
        const qint64 samplesPerSecond = soundtest::DiskAudio::bytesPerSecond() / 2;
        const qint64 musicLength = qint64(musicSamples.size());
        const qint64 musicAt = qint64(soundtest::loudestIndex(musicSamples, sign));
        const qint64 effectAt = qint64(soundtest::loudestIndex(effectSamples, sign));
        // The seek puts the music's loudest sample where the effect's loudest one will play,
        // wrapped into the track: musicAt 1000, effectAt 3000 and a length of 100000 give (1000 -
        // 3000 + 100000) % 100000 = 98000 samples, divided by the sample rate to get seconds.
        const double position = double((musicAt - effectAt + musicLength) % musicLength) / double(samplesPerSecond);
        const SDL_AudioDeviceID device = soundtest::mixerDevice();
        QVERIFY(device != 0);
        // Fresh output must arrive before `from` is taken, so the measured window starts with new
        // samples.
        QVERIFY(output_.waitForOutput(output_.size(), 0.1));
        const qint64 from = output_.size();
        SDL_LockAudioDevice(device);
        const int sought = Mix_SetMusicPosition(position);
        (sound().*effect)();
        SDL_UnlockAudioDevice(device);
        // Checked only after unlocking, because a failing QCOMPARE returns from the test at once
        // and would leave the device locked.
        QCOMPARE(sought, 0);
        // Exactly one effect channel may be playing, so the measured peak is this effect over the
        // music and nothing else.
        QCOMPARE(soundtest::playing(), 1);
        QVERIFY(soundtest::waitForSilence());
        // `to` is taken once the effect has ended, so the window covers the whole effect.
        const qint64 to = output_.settledSize();
        sound().stopBgm();
        const int peak = output_.peakBetween(from, to);
        // A peak above 3000 shows that something loud was actually measured.
        QVERIFY2(peak > 3000, qPrintable(QString::number(peak)));
        // 32767 is the top of the 16-bit range, so a peak that reaches it means the mix was
        // clipped.
        QVERIFY2(peak < 32767, qPrintable(QString::number(peak)));
    }

    void aPausedTrackFallsSilent()
    {
        sound().playBgm(GameSound::bgm3);
        sound().pauseBgm();
        // The baseline is taken after pausing, so only output from the paused state is checked for
        // silence.
        const qint64 from = output_.settledSize();
        QVERIFY(output_.waitForOutput(from, 0.4));
        QVERIFY(!output_.soundAfter(from));
        sound().resumeBgm();
        // After resuming, the music has to reach the output again within the hang guard.
        const qint64 resumed = output_.size();
        QTRY_VERIFY_WITH_TIMEOUT(output_.soundAfter(resumed), kittest::kHangGuardMs);
        sound().stopBgm();
    }
};

QTEST_MAIN(TestSoundOutput)
#include "test_sound_output.moc"
