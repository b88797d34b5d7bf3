/*
 * Plays one looping music track through SDL_mixer from bytes held in memory, and keeps a mark of
 * whether it should be heard. play releases any old track, opens the shared output, then loads and
 * starts the new one. pause, resume and stop change both the mixer and the mark, while application
 * state changes only touch the mixer and read the mark. The generation saved at load tells release
 * whether the output the music started on is still open.
 */
#include "game_audio/bgm_channel.h"

#include "game_audio/audio_device.h"

#include <QGuiApplication>

#include <SDL_mixer.h>
#include <cmath>

BgmChannel& BgmChannel::instance()
{
    static BgmChannel channel;
    return channel;
}

// The music is released before the output it plays on closes.
BgmChannel::BgmChannel() { AudioDevice::instance(); }

BgmChannel::~BgmChannel() { dispose(); }

void BgmChannel::release()
{
    if (!music_)
        return;
    // Halting is only sent to the output the track started on; after a close or a reopen the music
    // is just freed.
    if (AudioDevice::instance().isOpen() && AudioDevice::instance().generation() == generation_)
        Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
    source_.clear();
    track_.clear();
}

std::optional<QString> BgmChannel::play(const QString& name, double volume)
{
    release();
    // Cleared first, so any failure below leaves the channel unmarked.
    markedPlaying_ = false;
    AudioDevice& device = AudioDevice::instance();
    if (std::optional<QString> failure = device.open())
        return failure;
    QString error;
    std::optional<QByteArray> bytes = AudioDevice::soundBytes(name, &error);
    if (!bytes)
        return error;
    source_ = std::move(*bytes);
    music_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(source_.constData(), int(source_.size())), 1);
    if (!music_) {
        source_.clear();
        return QStringLiteral("cannot decode %1: %2").arg(name, QString::fromUtf8(Mix_GetError()));
    }
    generation_ = device.generation();
    track_ = name;
    // The volume is clamped to 0..1 and then scaled: 0.5 gives lround(0.5 × 128) = 64.
    Mix_VolumeMusic(int(std::lround(qBound(0.0, volume, 1.0) * MIX_MAX_VOLUME)));
    if (Mix_PlayMusic(music_, -1) != 0)
        return QString::fromUtf8(Mix_GetError());
    markedPlaying_ = true;
    return std::nullopt;
}

void BgmChannel::pause()
{
    if (music_)
        Mix_PauseMusic();
    markedPlaying_ = false;
}

void BgmChannel::resume()
{
    if (!music_)
        return;
    // A stopped track starts again from its beginning, a paused one goes on.
    if (!Mix_PlayingMusic()) {
        if (Mix_PlayMusic(music_, -1) != 0)
            return;
    } else if (Mix_PausedMusic()) {
        Mix_ResumeMusic();
    }
    markedPlaying_ = true;
}

void BgmChannel::stop()
{
    if (music_)
        Mix_HaltMusic();
    markedPlaying_ = false;
}

void BgmChannel::dispose()
{
    release();
    markedPlaying_ = false;
    // Dropping the QObject also drops its connection to the application's state changes.
    lifecycle_.reset();
}

void BgmChannel::followApplicationLifecycle()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (lifecycle_ || !app)
        return;
    lifecycle_ = std::make_unique<QObject>();
    QObject::connect(app, &QGuiApplication::applicationStateChanged, lifecycle_.get(),
                     [this](Qt::ApplicationState state) { onApplicationStateChanged(state); });
}

void BgmChannel::onApplicationStateChanged(Qt::ApplicationState state)
{
    if (!music_)
        return;
    if (state != Qt::ApplicationActive)
        Mix_PauseMusic();
    else if (markedPlaying_ && Mix_PlayingMusic() && Mix_PausedMusic())
        Mix_ResumeMusic();
}
