/*
 * Drives the SDL_mixer back end through a two-step delayed start-up, then serves each request in
 * one of three ways: a pre-decoded pool for fire, success and failed, a one-shot decode for the
 * other effects, and the shared music channel. init sets the initAudioPlayer setting before any
 * audio work and finishStartup clears it, so an interrupted start-up leaves it set and the next
 * run only shows the runtime prompt. Every play and music call checks that flag first. Pending
 * steps are owned by startup_, so dropping it cancels them.
 */
#include "game_audio/sound_player_pyrix.h"

#include "common/log.h"
#include "game_audio/audio_device.h"
#include "game_audio/audio_runtime_prompt.h"
#include "game_audio/bgm_channel.h"
#include "game_audio/effect_pool.h"
#include "game_audio/one_shot_sound.h"
#include "kv/global_kv.h"

#include <QDesktopServices>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {
// Millisecond delays before pool creation and before the flag is cleared; the idle counts are
// passed to each pool as its maxIdle.
constexpr int kBeforePoolsMs = 100;
constexpr int kAfterPoolsMs = 500;
constexpr int kFireIdlePlayers = 2;
constexpr int kSuccessIdlePlayers = 4;
constexpr int kFailedIdlePlayers = 4;

// A failure is only logged: the pool stays null and playPool skips it later.
std::unique_ptr<EffectPool> createPool(GameSound sound, int maxIdle, const char* failureText)
{
    QString error;
    std::unique_ptr<EffectPool> pool = EffectPool::create(sound.sound(), maxIdle, &error);
    if (!pool)
        printLine(QString::fromUtf8(failureText) + error);
    return pool;
}
} // namespace

SoundPlayerPyrix::SoundPlayerPyrix(GlobalKV& settings, platform::AudioRuntime runtime)
    : settings_(settings), runtime_(std::move(runtime))
{
    // The music channel and the audio output outlive every player.
    BgmChannel::instance();
}

SoundPlayerPyrix::SoundPlayerPyrix() : SoundPlayerPyrix(GlobalKV::instance()) {}

// Drops the start-up object first, cancelling timers that capture this, before the pools go.
SoundPlayerPyrix::~SoundPlayerPyrix()
{
    startup_.reset();
    firePool_.reset();
    successPool_.reset();
    failedPool_.reset();
}

bool SoundPlayerPyrix::initFailed() const { return settings_.initAudioPlayer.value(); }

void SoundPlayerPyrix::init(QObject* context)
{
    // A second call returns even when the first one only showed the prompt.
    if (initCalled_)
        return;
    initCalled_ = true;
    if (initFailed()) {
        showUpdateCPlusToolsInWindows(context);
        return;
    }
    // Only finishStartup, dispose during start-up, or the prompt's installed button clear it
    // again.
    settings_.initAudioPlayer.setValue(true);
    startup_ = std::make_unique<QObject>();
    startupContext_ = context;
    // A null context never cancels, while a given context that has since been destroyed turns the
    // QPointer null and each step returns.
    startupBounded_ = context != nullptr;
    QTimer::singleShot(kBeforePoolsMs, startup_.get(), [this] {
        if (startupBounded_ && !startupContext_)
            return;
        createPools();
        BgmChannel::instance().followApplicationLifecycle();
        QTimer::singleShot(kAfterPoolsMs, startup_.get(), [this] {
            if (startupBounded_ && !startupContext_)
                return;
            finishStartup();
        });
    });
}

void SoundPlayerPyrix::createPools()
{
    firePool_ = createPool(GameSound::fire, kFireIdlePlayers, "创建firePool失败: ");
    successPool_ = createPool(GameSound::success, kSuccessIdlePlayers, "创建successPool失败: ");
    failedPool_ = createPool(GameSound::failed, kFailedIdlePlayers, "创建failedPool失败: ");
}

void SoundPlayerPyrix::finishStartup()
{
    settings_.initAudioPlayer.setValue(false);
    // Releasing rather than resetting also leaves startup_ null, so a later dispose no longer
    // treats start-up as pending.
    startup_.release()->deleteLater(); // this step runs inside it
}

void SoundPlayerPyrix::dispose()
{
    // A clean end during start-up is no failed start-up: the next run starts normally.
    if (startup_) {
        startup_.reset();
        settings_.initAudioPlayer.setValue(false);
    }
    // Each pool is disposed before its owner drops it; a pool that failed to be created is null
    // and skipped.
    for (std::unique_ptr<EffectPool>* pool : {&firePool_, &successPool_, &failedPool_}) {
        if (*pool) {
            (*pool)->dispose();
            pool->reset();
        }
    }
    BgmChannel::instance().dispose();
    AudioDevice::instance().close();
}

void SoundPlayerPyrix::playPool(EffectPool* pool, const char* failureText)
{
    // Within the first 100 ms after init the pools do not exist yet, so those plays are skipped
    // silently.
    if (initFailed() || !pool)
        return;
    if (const std::optional<QString> error = pool->start())
        printLine(QString::fromUtf8(failureText) + *error);
}

void SoundPlayerPyrix::playSuccessSound() { playPool(successPool_.get(), "播放成功音效失败: "); }
void SoundPlayerPyrix::playFailedSound() { playPool(failedPool_.get(), "播放失败音效失败: "); }
// Shares the pool and the failure text with playFailedSound.
void SoundPlayerPyrix::playFailedLowSound() { playPool(failedPool_.get(), "播放失败音效失败: "); }
void SoundPlayerPyrix::playShootSound() { playPool(firePool_.get(), "播放射击音效失败: "); }

void SoundPlayerPyrix::playOnce(const char* path)
{
    if (initFailed())
        return;
    // For example, "assets/audio/sound_move.mp3" gives "sound_move.mp3".
    const QString name = GameSoundFiles::nameOf(QString::fromUtf8(path));
    // These failures go to the warning log, while pool and music failures go through printLine.
    if (const std::optional<QString> error = OneShotSound::play(name))
        logger().w(QStringLiteral("one-shot %1 not played: %2").arg(name, *error));
}

void SoundPlayerPyrix::playVictorySound() { playOnce(GameSoundFiles::victory); }
void SoundPlayerPyrix::playDefeatSound() { playOnce(GameSoundFiles::defeat); }
void SoundPlayerPyrix::playMoveSound() { playOnce(GameSoundFiles::move); }
void SoundPlayerPyrix::playClickSound() { playOnce(GameSoundFiles::click); }
void SoundPlayerPyrix::playDamageSound() { playOnce(GameSoundFiles::damage); }
void SoundPlayerPyrix::playTimeDown() { playOnce(GameSoundFiles::timeDown); }

void SoundPlayerPyrix::playBgm(GameSound sound)
{
    if (initFailed())
        return;
    if (const std::optional<QString> error = BgmChannel::instance().play(sound.sound(), sound.volume()))
        printLine(QStringLiteral("播放背景音乐失败: ") + *error);
}

void SoundPlayerPyrix::pauseBgm()
{
    if (!initFailed())
        BgmChannel::instance().pause();
}

void SoundPlayerPyrix::resumeBgm()
{
    if (!initFailed())
        BgmChannel::instance().resume();
}

void SoundPlayerPyrix::stopBgm()
{
    if (!initFailed())
        BgmChannel::instance().stop();
}

void SoundPlayerPyrix::showUpdateCPlusToolsInWindows(QObject* context)
{
    // Without a widget to host it, no prompt appears; the flag stays set, so the next run asks
    // again.
    auto* host = qobject_cast<QWidget*>(context);
    if (!host) {
        logger().w(QStringLiteral("audio runtime prompt has no view to show over"));
        return;
    }
    const bool downloadable = runtime_.installerUrl.isValid();
    AudioRuntimePrompt prompt;
    prompt.title = QStringLiteral("提示");
    // Without an installer to download there is no button to point to.
    prompt.message = (downloadable ? QStringLiteral("音效系统无法启动，点击下方“前往下载”按钮，下载并安装最新")
                                   : QStringLiteral("音效系统无法启动，下载并安装最新"))
                     + runtime_.name
                     + QStringLiteral("\n\n安装完成后，重启应用并点击“我已安装”按钮\n\n请勿在未升级的情况下点击。");
    prompt.installedLabel = QStringLiteral("我已安装");
    // Captured by pointer; pressing the installed button clears the flag, so the next run starts
    // audio normally.
    GlobalKV* settings = &settings_;
    prompt.onInstalled = [settings] { settings->initAudioPlayer.setValue(false); };
    if (downloadable) {
        prompt.downloadLabel = QStringLiteral("前往下载");
        prompt.onDownload = [url = runtime_.installerUrl] { QDesktopServices::openUrl(url); };
    }
    AudioRuntimePromptView::show(host, prompt);
}
