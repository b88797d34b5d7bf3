// The sound service through its facade, on the real SDL_mixer back end: start-up,
// the two switches, pools, the music channel and the application lifecycle.
#include "game_audio/bgm_channel.h"
#include "game_audio/effect_pool.h"
#include "game_audio/sound_play_helper.h"
#include "game_audio/sound_player_pyrix.h"
#include "kv/global_kv.h"
#include "sound_test_support.h"
#include "support/hang_guard.h"

#include <QGuiApplication>
#include <QWidget>

#include <cmath>

using Operation = void (SoundPlayHelper::*)();
// Lets data rows carry the SoundPlayHelper method to call.
Q_DECLARE_METATYPE(Operation)

class TestSoundService : public QObject {
    Q_OBJECT

private:
    SoundPlayHelper& sound() { return SoundPlayHelper::instance(); }
    GlobalKV& kv() { return GlobalKV::instance(); }
    QWidget page_;

    // Stops the music and waits until no effect channel plays, so the channel counts in the next
    // step start at zero.
    void quiet()
    {
        sound().stopBgm();
        QVERIFY(soundtest::waitForSilence());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QTest::qWait(0); // settings loaded
        // The flag has to be clear before init, because init is what sets it.
        QVERIFY(!kv().initAudioPlayer.value());
        page_.show();
        sound().init(&page_);
    }

    void startupDropsEveryPlay()
    {
        // init sets the flag right away, while start-up is still running.
        QVERIFY(kv().initAudioPlayer.value());
        const SoundPlayerPyrix& player = sound().player();
        // Pools exist while the flag still holds for another 500 ms.
        QTRY_VERIFY_WITH_TIMEOUT(player.successPool() != nullptr, kittest::kHangGuardMs);
        QVERIFY(kv().initAudioPlayer.value());
        sound().playSuccessSound();
        sound().playVictorySound();
        sound().playBgm(GameSound::bgm3);
        // While the flag holds, effects and music are both dropped.
        QCOMPARE(soundtest::playing(), 0);
        QVERIFY(!Mix_PlayingMusic());

        QTRY_VERIFY_WITH_TIMEOUT(!kv().initAudioPlayer.value(), kittest::kHangGuardMs);
        // Once the flag clears, all three pools exist, and a success play produces exactly one
        // channel.
        QVERIFY(player.firePool() && player.failedPool());
        sound().playSuccessSound();
        QCOMPARE(soundtest::playing(), 1);
        quiet();
    }

    void effectsFollowSoundOpen_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::newRow("success") << &SoundPlayHelper::playSuccessSound;
        QTest::newRow("failed") << &SoundPlayHelper::playFailedSound;
        QTest::newRow("failed low") << &SoundPlayHelper::playFailedLowSound;
        QTest::newRow("shoot") << &SoundPlayHelper::playShootSound;
        QTest::newRow("victory") << &SoundPlayHelper::playVictorySound;
        QTest::newRow("defeat") << &SoundPlayHelper::playDefeatSound;
        QTest::newRow("move") << &SoundPlayHelper::playMoveSound;
        QTest::newRow("click") << &SoundPlayHelper::playClickSound;
        QTest::newRow("damage") << &SoundPlayHelper::playDamageSound;
        QTest::newRow("time down") << &SoundPlayHelper::playTimeDown;
    }

    void effectsFollowSoundOpen()
    {
        QFETCH(Operation, operation);
        quiet();
        // With soundOpen off, each row's effect must start no channel.
        kv().soundOpen.setValue(false);
        (sound().*operation)();
        QCOMPARE(soundtest::playing(), 0);
        // Music does not listen to the effects' switch.
        sound().playBgm(GameSound::bgm2);
        QVERIFY(Mix_PlayingMusic());
        sound().stopBgm();

        kv().soundOpen.setValue(true);
        (sound().*operation)();
        // With the switch back on, the same call starts exactly one channel.
        QCOMPARE(soundtest::playing(), 1);
        quiet();
    }

    void switchingSoundOffKeepsWhatPlays()
    {
        quiet();
        sound().playVictorySound();
        kv().soundOpen.setValue(false);
        QTest::qWait(50);
        // Switching effects off does not stop one already playing: victory still counts 1 after 50
        // ms.
        QCOMPARE(soundtest::playing(), 1);
        kv().soundOpen.setValue(true);
        quiet();
    }

    void musicFollowsBgmOpen()
    {
        quiet();
        kv().bgmOpen.setValue(false);
        sound().playBgm(GameSound::bgm4);
        // With bgmOpen off, playBgm starts nothing.
        QVERIFY(!Mix_PlayingMusic());

        kv().bgmOpen.setValue(true);
        sound().playBgm(GameSound::bgm4);
        QVERIFY(Mix_PlayingMusic());
        kv().bgmOpen.setValue(false);
        sound().pauseBgm();
        QVERIFY(Mix_PausedMusic());
        sound().resumeBgm();
        // With bgmOpen off, resume leaves the music paused, and after a stop it starts nothing.
        QVERIFY(Mix_PausedMusic());
        sound().stopBgm();
        QVERIFY(!Mix_PlayingMusic());
        sound().resumeBgm();
        QVERIFY(!Mix_PlayingMusic());
        kv().bgmOpen.setValue(true);
    }

    void playBgmReplacesTheTrack_data()
    {
        QTest::addColumn<GameSound>("first");
        QTest::addColumn<GameSound>("second");
        QTest::addColumn<QString>("track");
        QTest::addColumn<double>("volume");
        QTest::newRow("loud to quiet") << GameSound(GameSound::bgm3) << GameSound(GameSound::bgm1) << "bgm1.mp3" << 0.2;
        QTest::newRow("quiet to quiet") << GameSound(GameSound::bgm1) << GameSound(GameSound::bgm2) << "bgm2.mp3" << 0.2;
        // The expected volume follows the second track only: 0.2 for bgm1 and bgm2, 1.0 for bgm5.
        QTest::newRow("quiet to loud") << GameSound(GameSound::bgm2) << GameSound(GameSound::bgm5) << "bgm5.mp3" << 1.0;
    }

    void playBgmReplacesTheTrack()
    {
        QFETCH(GameSound, first);
        QFETCH(GameSound, second);
        QFETCH(QString, track);
        QFETCH(double, volume);
        sound().playBgm(first);
        sound().playBgm(second);
        QVERIFY(Mix_PlayingMusic());
        QCOMPARE(BgmChannel::instance().track(), track);
        // MIX_MAX_VOLUME is 128, so 0.2 expects lround(25.6) = 26 and 1.0 expects 128.
        QCOMPARE(Mix_VolumeMusic(-1), int(std::lround(volume * MIX_MAX_VOLUME)));
        sound().stopBgm();
    }

    void quickSuccessSoundsOverlap()
    {
        quiet();
        sound().playSuccessSound();
        sound().playSuccessSound();
        QCOMPARE(soundtest::playing(), 2);
        // Both plays are counted by the success pool itself, not only by the mixer.
        QCOMPARE(sound().player().successPool()->playingPlayers(), 2);
        quiet();
    }

    void poolKeepsAtMostItsIdlePlayers_data()
    {
        QTest::addColumn<Operation>("operation");
        // The index selects from the pools array built below.
        QTest::addColumn<int>("pool"); // 0 fire, 1 success, 2 failed
        QTest::addColumn<int>("maxIdle");
        QTest::newRow("fire") << &SoundPlayHelper::playShootSound << 0 << 2;
        QTest::newRow("success") << &SoundPlayHelper::playSuccessSound << 1 << 4;
        QTest::newRow("failed") << &SoundPlayHelper::playFailedSound << 2 << 4;
    }

    void poolKeepsAtMostItsIdlePlayers()
    {
        QFETCH(Operation, operation);
        QFETCH(int, pool);
        QFETCH(int, maxIdle);
        const SoundPlayerPyrix& player = sound().player();
        const EffectPool* pools[] = {player.firePool(), player.successPool(), player.failedPool()};
        const EffectPool* effects = pools[pool];
        quiet();
        // More at once than the mixer's first channels: no bound on simultaneous plays.
        const int plays = 12;
        for (int i = 0; i < plays; ++i)
            (sound().*operation)();
        QCOMPARE(soundtest::playing(), plays);
        // All 12 play at once; once every one has ended, the pool keeps only maxIdle idle players
        // (2 for fire, 4 for the others).
        QCOMPARE(effects->playingPlayers(), plays);
        QTRY_COMPARE_WITH_TIMEOUT(effects->playingPlayers(), 0, kittest::kHangGuardMs);
        QCOMPARE(effects->idlePlayers(), maxIdle);
    }

    void musicFollowsTheApplicationLifecycle()
    {
        sound().playBgm(GameSound::bgm5);
        // The state signal is emitted directly, so no real window has to change state.
        Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        QVERIFY(Mix_PausedMusic());
        // The channel still counts itself as playing, and that is why becoming active again
        // resumes the music.
        QVERIFY(BgmChannel::instance().markedPlaying());
        Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(!Mix_PausedMusic());
        QVERIFY(Mix_PlayingMusic());

        // Paused on purpose: the return of the application does not resume it.
        sound().pauseBgm();
        // Music paused through pauseBgm stays paused when the application comes back.
        Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
        Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(Mix_PausedMusic());
        sound().resumeBgm();
        QVERIFY(!Mix_PausedMusic());
        sound().stopBgm();
    }

    void disposeReleasesEverything()
    {
        sound().playBgm(GameSound::bgm1);
        sound().playSuccessSound();
        sound().dispose();
        // dispose drops the pools, stops the music and stops following the lifecycle.
        QVERIFY(!sound().player().successPool());
        QVERIFY(!Mix_PlayingMusic());
        QVERIFY(!BgmChannel::instance().followsApplicationLifecycle());
        sound().playSuccessSound(); // nothing left to play on; no crash
        QCOMPARE(soundtest::playing(), 0);
    }
};

QTEST_MAIN(TestSoundService)
#include "test_sound_service.moc"
