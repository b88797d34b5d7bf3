/*
 * Keeps one decoded effect and a set of mixer channels to play it on, split into idle and playing
 * lists. start takes an idle channel or acquires a new one. The device's finished callback then
 * returns the channel to idle, or releases it once maxIdlePlayers idle ones exist. Callbacks hold
 * only a weak pointer to the pool, so reports after dispose are ignored. A pool made under an
 * earlier output generation is stale and hands nothing back to the device.
 */
#include "game_audio/effect_pool.h"

#include "game_audio/audio_device.h"

#include <SDL_mixer.h>
#include <algorithm>

std::unique_ptr<EffectPool> EffectPool::create(const QString& name, int maxIdlePlayers, QString* error)
{
    AudioDevice& device = AudioDevice::instance();
    if (const std::optional<QString> failure = device.open()) {
        if (error)
            *error = *failure;
        return nullptr;
    }
    Mix_Chunk* chunk = device.loadChunk(name, error);
    if (!chunk)
        return nullptr;
    std::unique_ptr<EffectPool> pool(new EffectPool(chunk, maxIdlePlayers, device.generation()));
    // The first channel is taken now, so create fails rather than return a pool with no player.
    const int first = pool->newPlayer();
    if (first < 0) {
        if (error)
            *error = QStringLiteral("no mixer channel free");
        return nullptr;
    }
    pool->idle_.push_back(first);
    return pool;
}

EffectPool::EffectPool(Mix_Chunk* chunk, int maxIdlePlayers, int generation)
    : chunk_(chunk), maxIdlePlayers_(maxIdlePlayers), generation_(generation),
      self_(std::make_shared<EffectPool*>(this))
{
}

EffectPool::~EffectPool() { dispose(); }

bool EffectPool::stale() const
{
    const AudioDevice& device = AudioDevice::instance();
    return !device.isOpen() || device.generation() != generation_;
}

int EffectPool::newPlayer()
{
    std::weak_ptr<EffectPool*> weak = self_;
    return AudioDevice::instance().acquireChannel([weak](int channel) {
        if (const std::shared_ptr<EffectPool*> pool = weak.lock())
            (*pool)->onPlayFinished(channel);
    });
}

std::optional<QString> EffectPool::start()
{
    if (!chunk_ || stale())
        return QStringLiteral("audio output is closed");
    int channel;
    if (!idle_.empty()) {
        channel = idle_.back();
        idle_.pop_back();
    } else {
        channel = newPlayer();
        if (channel < 0)
            return QStringLiteral("no mixer channel free");
    }
    // A failed play gives the channel back to the device instead of keeping it idle.
    if (Mix_PlayChannel(channel, chunk_, 0) < 0) {
        const QString error = QString::fromUtf8(Mix_GetError());
        AudioDevice::instance().releaseChannel(channel);
        return error;
    }
    playing_.push_back(channel);
    return std::nullopt;
}

void EffectPool::onPlayFinished(int channel)
{
    const auto it = std::find(playing_.begin(), playing_.end(), channel);
    if (it == playing_.end())
        return;
    playing_.erase(it);
    if (int(idle_.size()) < maxIdlePlayers_)
        idle_.push_back(channel);
    else
        AudioDevice::instance().releaseChannel(channel);
}

void EffectPool::dispose()
{
    // Reset first, so any later finished report no longer reaches this pool.
    self_.reset();
    if (!stale()) {
        AudioDevice& device = AudioDevice::instance();
        for (int channel : playing_)
            device.releaseChannel(channel);
        for (int channel : idle_)
            device.releaseChannel(channel);
    }
    playing_.clear();
    idle_.clear();
    if (chunk_) {
        Mix_FreeChunk(chunk_);
        chunk_ = nullptr;
    }
}
