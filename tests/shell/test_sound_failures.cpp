// Sounds that cannot be read or decoded, and an audio output that cannot open: each
// is a console line at most, never a crash, and the rest of the service goes on.
#include "common/utils/asset_bundle.h"
#include "game_audio/audio_device.h"
#include "game_audio/bgm_channel.h"
#include "game_audio/sound_player_pyrix.h"
#include "kv/global_kv.h"
#include "sound_test_support.h"
#include "support/hang_guard.h"

#include <QDir>
#include <QWidget>

// Each test gets a fresh settings store, builds a player on a page, runs its start-up through
// startUp() and checks what the console got and what still plays; cleanup() puts back the shared
// bundle root and audio driver for the next test.
class TestSoundFailures : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    // Rebuilt in init() and dropped in cleanup(), so no test sees another's stored values.
    std::unique_ptr<GlobalKV> kv_;

    QString bundle() const { return dir_.filePath(QStringLiteral("bundle")); }

    // A copy of the real sounds, with one file removed and others overwritten.
    void makeBundle(const QStringList& missing, const QStringList& corrupt)
    {
        const QString audio = QStringLiteral("assets/audio/");
        // Clears the bundle of an earlier test so no file left by it survives into this one.
        QDir(bundle()).removeRecursively();
        QDir().mkpath(bundle() + QLatin1Char('/') + audio);
        const QString real = AssetBundle::root() + QLatin1Char('/') + audio;
        for (const QString& name : QDir(real).entryList(QDir::Files)) {
            const QString target = bundle() + QLatin1Char('/') + audio + name;
            if (missing.contains(name))
                continue;
            if (corrupt.contains(name)) {
                QFile file(target);
                QVERIFY(file.open(QIODevice::WriteOnly));
                // 30 bytes repeated 40 times gives a 1200-byte file that starts like an MP3 tag
                // but holds no audio.
                file.write(QByteArray("ID3 this is not a sound at all").repeated(40));
            } else {
                QVERIFY(QFile::copy(real + name, target));
            }
        }
    }

    // Runs the start-up to its end and returns what it printed.
    QString startUp(SoundPlayerPyrix& player, QWidget& page)
    {
        // Created before init() and kept until the return, so it collects what start-up prints and
        // what is printed while waiting.
        soundtest::ConsoleCapture console;
        player.init(&page);
        // Start-up is over once initAudioPlayer reads false; on a timeout the marker text is
        // returned, so every contains() check fails and prints it.
        if (!QTest::qWaitFor([&] { return !kv_->initAudioPlayer.value(); }, kittest::kHangGuardMs))
            return QStringLiteral("start-up never finished");
        return console.text();
    }

private Q_SLOTS:
    void init()
    {
        // The settings file is named after the running test function, so each test starts from an
        // empty file.
        kv_ = std::make_unique<GlobalKV>(std::make_shared<KeyValueStore>(dir_.filePath(QString::fromLatin1(QTest::currentTestFunction()) + QStringLiteral(".ini"))));
        QTest::qWait(0);
    }

    void cleanup()
    {
        AssetBundle::setRootForTesting({});
        // Puts back the dummy driver that anOutputThatCannotOpenLeavesTheProgramSilent replaced.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        kv_.reset();
    }

    void brokenSoundFilesAreSkipped()
    {
        // Fire and bgm2 are missing; success, victory and bgm1 are corrupt; the failed and defeat
        // sounds stay intact.
        makeBundle({QStringLiteral("sound_fire.mp3"), QStringLiteral("bgm2.mp3")},
                   {QStringLiteral("sound_success.mp3"), QStringLiteral("sound_victory.mp3"), QStringLiteral("bgm1.mp3")});
        AssetBundle::setRootForTesting(bundle());
        QWidget page;
        SoundPlayerPyrix player(*kv_);
        const QString printed = startUp(player, page);
        QVERIFY2(printed.contains(QStringLiteral("创建firePool失败: ")), qPrintable(printed));
        QVERIFY2(printed.contains(QStringLiteral("创建successPool失败: ")), qPrintable(printed));
        QVERIFY2(!printed.contains(QStringLiteral("创建failedPool失败")), qPrintable(printed));
        QVERIFY(!player.firePool() && !player.successPool() && player.failedPool());

        player.playShootSound();
        player.playSuccessSound();
        player.playVictorySound();
        // Shoot, success and victory have no sound to play; failed and defeat then give a count of
        // 2.
        QCOMPARE(soundtest::playing(), 0);
        player.playFailedSound();
        player.playDefeatSound();
        QCOMPARE(soundtest::playing(), 2);

        {
            soundtest::ConsoleCapture console;
            player.playBgm(GameSound::bgm1);
            QVERIFY(!Mix_PlayingMusic());
            player.playBgm(GameSound::bgm2);
            QVERIFY(!Mix_PlayingMusic());
            // bgm1 cannot be decoded and bgm2 cannot be read, so each prints one failure line.
            QCOMPARE(console.text().count(QStringLiteral("播放背景音乐失败: ")), 2);
        }
        player.resumeBgm(); // nothing loaded: nothing to resume
        QVERIFY(!Mix_PlayingMusic());
        player.playBgm(GameSound::bgm3);
        // bgm3 was copied intact, so music plays after the two failures.
        QVERIFY(Mix_PlayingMusic());
        player.dispose();
    }

    void anOutputThatCannotOpenLeavesTheProgramSilent()
    {
        // An unknown driver keeps the audio device from opening, so all three pools fail.
        SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        QWidget page;
        SoundPlayerPyrix player(*kv_);
        const QString printed = startUp(player, page);
        for (const char* line : {"创建firePool失败: ", "创建successPool失败: ", "创建failedPool失败: "})
            QVERIFY2(printed.contains(QString::fromUtf8(line)), qPrintable(printed));
        QVERIFY(!AudioDevice::instance().isOpen());
        player.playSuccessSound();
        player.playVictorySound();
        player.playBgm(GameSound::bgm4);
        player.pauseBgm();
        player.resumeBgm();
        QVERIFY(!Mix_PlayingMusic());
        // Start-up still reaches its end and stores false.
        QVERIFY(!kv_->initAudioPlayer.value());
        player.dispose();
    }

    void pageGoneBeforeStartUpStopsIt()
    {
        auto page = std::make_unique<QWidget>();
        SoundPlayerPyrix player(*kv_);
        player.init(page.get());
        // The page is gone right after init(); the 200 ms wait lets start-up run into that.
        page.reset();
        QTest::qWait(200);
        QVERIFY(!player.successPool());
        QVERIFY(!AudioDevice::instance().isOpen());
        // The run ends cleanly during start-up: no prompt on the next run.
        player.dispose();
        QVERIFY(!kv_->initAudioPlayer.value());
    }
};

QTEST_MAIN(TestSoundFailures)
#include "test_sound_failures.moc"
