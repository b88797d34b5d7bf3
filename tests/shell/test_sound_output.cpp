// What really reaches the audio output: SDL's disk driver writes the mixed samples
// to a file, which the test reads back.
#include "game_audio/sound_play_helper.h"
#include "kv/global_kv.h"
#include "sound_test_support.h"

#include <QWidget>

class TestSoundOutput : public QObject {
    Q_OBJECT

private:
    soundtest::DiskAudio output_; // before the service opens the output
    QWidget page_;
    SoundPlayHelper& sound() { return SoundPlayHelper::instance(); }
    GlobalKV& kv() { return GlobalKV::instance(); }

private Q_SLOTS:
    void initTestCase()
    {
        QTest::qWait(0);
        sound().init(&page_);
        QTRY_VERIFY_WITH_TIMEOUT(!kv().initAudioPlayer.value(), 3000);
    }

    void cleanupTestCase() { sound().dispose(); }

    void anIdleServiceWritesSilence()
    {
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
        QVERIFY(soundtest::waitForSilence());
        const qint64 from = output_.size();
        pooled ? sound().playSuccessSound() : sound().playVictorySound();
        QTRY_VERIFY_WITH_TIMEOUT(output_.soundAfter(from), 3000);
    }

    void effectsOffLeaveOnlyTheMusic()
    {
        QVERIFY(soundtest::waitForSilence());
        kv().soundOpen.setValue(false);
        const qint64 from = output_.settledSize();
        sound().playSuccessSound();
        sound().playShootSound();
        sound().playVictorySound();
        QVERIFY(output_.waitForOutput(from, 0.5));
        QVERIFY(!output_.soundAfter(from));

        const qint64 music = output_.size();
        sound().playBgm(GameSound::bgm4);
        QTRY_VERIFY_WITH_TIMEOUT(output_.soundAfter(music), 3000);
        sound().stopBgm();
        kv().soundOpen.setValue(true);
    }

    void aPausedTrackFallsSilent()
    {
        sound().playBgm(GameSound::bgm3);
        sound().pauseBgm();
        const qint64 from = output_.settledSize();
        QVERIFY(output_.waitForOutput(from, 0.4));
        QVERIFY(!output_.soundAfter(from));
        sound().resumeBgm();
        const qint64 resumed = output_.size();
        QTRY_VERIFY_WITH_TIMEOUT(output_.soundAfter(resumed), 3000);
        sound().stopBgm();
    }
};

QTEST_MAIN(TestSoundOutput)
#include "test_sound_output.moc"
