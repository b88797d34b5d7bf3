// A run that finds the previous audio start-up unfinished: the runtime prompt, its
// buttons, and what plays afterwards.
#include "game_audio/audio_device.h"
#include "game_audio/audio_runtime_prompt.h"
#include "game_audio/bgm_channel.h"
#include "game_audio/sound_player_pyrix.h"
#include "kv/global_kv.h"
#include "sound_test_support.h"
#include "support/hang_guard.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace {
// What the prompt says on this platform: Debian's package of the library, no button to download it.
const QString kDebianMessage = QStringLiteral(
    "音效系统无法启动，下载并安装最新SDL2_mixer运行库（libsdl2-mixer-2.0-0）"
    "\n\n安装完成后，重启应用并点击“我已安装”按钮\n\n请勿在未升级的情况下点击。");

// Returns the first push button at any depth under root whose text matches exactly, or null when
// none does.
QPushButton* buttonIn(const QWidget* root, const QString& text)
{
    for (QPushButton* b : root->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}
} // namespace

// Stands in for the https handler, so a download click opens nothing and records the URL in the
// order it was asked for.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    // Its name has to match the "open" slot named in setUrlHandler.
    void open(const QUrl& url) { opened.append(url); }
};

class TestSoundPrompt : public QObject {
    Q_OBJECT

private:
    // Each test gets its own settings file, named after the current test function, so no test
    // reads values another one stored.
    QTemporaryDir dir_;
    std::unique_ptr<GlobalKV> kv_;
    std::unique_ptr<QWidget> page_;
    std::unique_ptr<SoundPlayerPyrix> player_;
    UrlRecorder urls_;

    // Prompts are found by object name at any depth under the page; an empty list means none is
    // shown.
    QList<QWidget*> prompts() const
    {
        return page_->findChildren<QWidget*>(QStringLiteral("audioRuntimePrompt"));
    }

    QPushButton* button(const QString& text) const { return buttonIn(page_.get(), text); }

private Q_SLOTS:
    // From here on, every https URL goes to urls_ instead of the desktop.
    void initTestCase() { QDesktopServices::setUrlHandler(QStringLiteral("https"), &urls_, "open"); }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    // Every test starts as a run after a start-up that never finished.
    void init()
    {
        kv_ = std::make_unique<GlobalKV>(std::make_shared<KeyValueStore>(dir_.filePath(QString::fromLatin1(QTest::currentTestFunction()) + QStringLiteral(".ini"))));
        // Set before the player starts, this marks the previous start-up as unfinished, and that
        // makes init show the prompt instead of opening audio.
        kv_->initAudioPlayer.setValue(true);
        QTest::qWait(0);
        page_ = std::make_unique<QWidget>();
        page_->resize(800, 600);
        // The page is shown so that the clicks in the tests reach the prompt.
        page_->show();
        player_ = std::make_unique<SoundPlayerPyrix>(*kv_);
        urls_.opened.clear();
        player_->init(page_.get());
        // The second init must not add a second prompt; showsThePromptOnceAndPlaysNothing counts
        // exactly one.
        player_->init(page_.get());
    }

    void cleanup()
    {
        // The player is disposed and destroyed before the page it was given and the kv_ it holds
        // by reference.
        player_->dispose();
        player_.reset();
        page_.reset();
        kv_.reset();
        // Clears any presenter a test installed, so the next test's prompt uses the plain layer
        // again.
        AudioRuntimePromptView::setPresenter({});
    }

    void showsThePromptOnceAndPlaysNothing()
    {
        QCOMPARE(prompts().size(), 1);
        QVERIFY(button(QStringLiteral("我已安装")));
        player_->playBgm(GameSound::bgm3);
        player_->playVictorySound();
        player_->playSuccessSound();
        QTest::qWait(800); // past the whole start-up of a normal run
        // The device stays closed, no pool exists, and the flag stays set: the prompt blocks all
        // audio start-up.
        QVERIFY(!AudioDevice::instance().isOpen());
        QVERIFY(!player_->successPool() && !player_->firePool() && !player_->failedPool());
        QCOMPARE(soundtest::playing(), 0);
        QVERIFY(!Mix_PlayingMusic());
        QVERIFY(kv_->initAudioPlayer.value());
        QCOMPARE(prompts().size(), 1);
    }

    void installedPlaysMusicAndOneShotsButNoPools()
    {
        QTest::mouseClick(button(QStringLiteral("我已安装")), Qt::LeftButton);
        // The button clears the flag at once, before the prompt has finished closing.
        QVERIFY(!kv_->initAudioPlayer.value());
        QTRY_VERIFY_WITH_TIMEOUT(prompts().isEmpty(), kittest::kHangGuardMs);
        QVERIFY(urls_.opened.isEmpty());

        player_->playBgm(GameSound::bgm1);
        QVERIFY(Mix_PlayingMusic());
        player_->playVictorySound();
        // Victory plays without a pool; success, failed and shoot add nothing because their pools
        // were never made, so the count stays at 1.
        QCOMPARE(soundtest::playing(), 1);
        player_->playSuccessSound();
        player_->playFailedSound();
        player_->playShootSound();
        QCOMPARE(soundtest::playing(), 1);
        // The lifecycle was never followed in this run.
        QVERIFY(!BgmChannel::instance().followsApplicationLifecycle());
    }

    // This platform's libraries come from its packages: the prompt names the
    // package and offers no installer to download.
    void namesTheDebianPackageAndOffersNoDownload()
    {
        // value(0) returns null when no prompt exists, which the QVERIFY catches.
        QWidget* layer = prompts().value(0);
        QVERIFY(layer);
        QStringList texts;
        for (const QLabel* label : layer->findChildren<QLabel*>())
            texts << label->text();
        QVERIFY2(texts.contains(kDebianMessage), qPrintable(texts.join(u'|')));
        // No label names the runtime that only the installer build offers.
        QVERIFY(!texts.join(QString()).contains(QStringLiteral("Microsoft")));
        const QList<QPushButton*> buttons = layer->findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.first()->text(), QStringLiteral("我已安装"));
    }

    // Where the runtime has an installer (the Windows build), "前往下载" opens its page.
    void downloadOpensTheInstallerPage()
    {
        const QUrl installer(QStringLiteral("https://download.example/runtime_x64.exe"));
        QWidget page;
        page.resize(800, 600);
        page.show();
        // Giving a runtime name and an installer URL changes the message to ask for a download and
        // adds a "前往下载" button.
        SoundPlayerPyrix windows(*kv_, {QStringLiteral("Microsoft Visual C++ 2015-2022 Redistributable"), installer});
        // The prompt attaches to this local page, so it is looked for there and not through
        // prompts().
        windows.init(&page);
        QLabel* message = nullptr;
        for (QLabel* label : page.findChildren<QLabel*>())
            if (label->text().startsWith(QStringLiteral("音效系统无法启动")))
                message = label;
        QVERIFY(message);
        QCOMPARE(message->text(),
                 QStringLiteral("音效系统无法启动，点击下方“前往下载”按钮，下载并安装最新Microsoft Visual C++ 2015-2022 "
                                "Redistributable\n\n安装完成后，重启应用并点击“我已安装”按钮\n\n请勿在未升级的情况下点击。"));
        QPushButton* download = buttonIn(&page, QStringLiteral("前往下载"));
        QVERIFY(download);
        QTest::mouseClick(download, Qt::LeftButton);
        // The click passes exactly the installer URL, once, to the handler.
        QCOMPARE(urls_.opened, QList<QUrl>{installer});
        QTRY_VERIFY_WITH_TIMEOUT(page.findChildren<QWidget*>(QStringLiteral("audioRuntimePrompt")).isEmpty(),
                                 kittest::kHangGuardMs);
        // Closing by download leaves the flag set, so a later play still opens no device.
        QVERIFY(kv_->initAudioPlayer.value());
        windows.playVictorySound();
        QVERIFY(!AudioDevice::instance().isOpen());
    }

    void tapOutsideClosesWithNoChange()
    {
        QWidget* layer = prompts().value(0);
        QVERIFY(layer);
        // (5, 5) lies on the layer but off the card, so the click dismisses it without clearing
        // the flag or opening anything.
        QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY_WITH_TIMEOUT(prompts().isEmpty(), kittest::kHangGuardMs);
        QVERIFY(kv_->initAudioPlayer.value());
        QVERIFY(urls_.opened.isEmpty());
    }

    void tapOnTheCardKeepsThePrompt()
    {
        QWidget* layer = prompts().value(0);
        // The layer's centre falls on the card; qWait(0) lets any queued close run before the
        // count is checked.
        QTest::mouseClick(layer, Qt::LeftButton, {}, layer->rect().center());
        QTest::qWait(0);
        QCOMPARE(prompts().size(), 1);
    }

    void anInstalledPresenterShowsThePrompt()
    {
        // The run's prompt went to the plain layer; a second run uses the presenter.
        AudioRuntimePrompt seen;
        int shown = 0;
        // The lambda captures seen and shown by reference; cleanup clears the presenter before
        // they go out of scope.
        AudioRuntimePromptView::setPresenter([&](QWidget*, const AudioRuntimePrompt& prompt) {
            seen = prompt;
            ++shown;
        });
        SoundPlayerPyrix another(*kv_);
        another.init(page_.get());
        QCOMPARE(shown, 1);
        QCOMPARE(seen.title, QStringLiteral("提示"));
        QCOMPARE(seen.message, kDebianMessage);
        QCOMPARE(seen.installedLabel, QStringLiteral("我已安装"));
        // No download callback is given on this platform, matching the single button on the plain
        // layer.
        QVERIFY(!seen.onDownload);
        // Calling the callback directly does what the button does: it clears the flag.
        seen.onInstalled();
        QVERIFY(!kv_->initAudioPlayer.value());
    }
};

QTEST_MAIN(TestSoundPrompt)
#include "test_sound_prompt.moc"
