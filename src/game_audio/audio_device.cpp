#include "game_audio/audio_device.h"

#include "common/log.h"
#include "common/utils/asset_bundle.h"
#include "game_audio/channel_reports.h"
#include "game_audio/game_sound_res.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {
// 512 frames (11.6 ms): a play call reaches the driver within one buffer, so a tap's
// effect is there within 12 ms at the 95th percentile (bench_sound_latency); 1024
// frames let it wait up to 23 ms, where players hear the lag. The price is the mixing
// thread's 86 wake-ups a second, which run even when nothing plays: SDL 2 keeps a
// paused output waking at the same rate and only skips the mixing, which measured as
// no saving, so the output is not paused at rest; 256 frames would double the wake-ups
// again to shave a delay no player notices.
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 512;
constexpr int kInitialMixerChannels = 8;
} // namespace

std::atomic<int> AudioDevice::liveGeneration_{0};

AudioDevice& AudioDevice::instance()
{
    static AudioDevice device;
    return device;
}

AudioDevice::~AudioDevice() { close(); }

std::optional<QString> AudioDevice::open()
{
    if (open_)
        return std::nullopt;
    if (openFailure_)
        return openFailure_;
    // SDL would otherwise take SIGINT and SIGTERM for itself and the program could
    // no longer be ended by them; Qt's event loop, not SDL's, runs this program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        openFailure_ = QString::fromUtf8(SDL_GetError());
        logger().w(QStringLiteral("audio output unavailable: ") + *openFailure_);
        return openFailure_;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
        openFailure_ = QString::fromUtf8(Mix_GetError());
        logger().w(QStringLiteral("audio output unavailable: ") + *openFailure_);
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return openFailure_;
    }
    if (!channelReports_) {
        channelReports_ = std::make_unique<ChannelReports>();
        QObject::connect(
            channelReports_.get(), &ChannelReports::finished, channelReports_.get(),
            [this](int channel, int generation) { deliverFinished(channel, generation); }, Qt::QueuedConnection);
        QObject::connect(
            channelReports_.get(), &ChannelReports::released, channelReports_.get(),
            [this](int channel, int generation) { reclaim(channel, generation); }, Qt::QueuedConnection);
    }
    open_ = true;
    ++generation_;
    liveGeneration_ = generation_;
    slots_.clear();
    slots_.resize(static_cast<size_t>(Mix_AllocateChannels(kInitialMixerChannels)));
    Mix_ChannelFinished(&AudioDevice::channelFinished);
    logger().i(QStringLiteral("audio output open, %1 mixer channels").arg(slots_.size()));
    return std::nullopt;
}

void AudioDevice::close()
{
    openFailure_.reset();
    if (!open_)
        return;
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    open_ = false;
    liveGeneration_ = 0;
    // Owners still holding channels (one-shot plays) free what they hold.
    std::vector<Slot> held = std::move(slots_);
    slots_.clear();
    for (size_t channel = 0; channel < held.size(); ++channel) {
        if (held[channel].state == SlotState::busy && held[channel].onFinished)
            held[channel].onFinished(static_cast<int>(channel));
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::channelFinished(int channel)
{
    // Made before SDL was given this callback, under SDL's audio lock.
    Q_EMIT instance().channelReports_->finished(channel, liveGeneration_.load());
}

void AudioDevice::deliverFinished(int channel, int generation)
{
    if (!open_ || generation != generation_ || channel < 0 || channel >= int(slots_.size()))
        return;
    Slot& slot = slots_[size_t(channel)];
    if (slot.state != SlotState::busy || !slot.onFinished)
        return;
    const std::function<void(int)> onFinished = slot.onFinished; // may release the slot
    onFinished(channel);
}

bool AudioDevice::growChannels()
{
    const int wanted = int(slots_.size()) * 2;
    const int granted = Mix_AllocateChannels(wanted);
    if (granted <= int(slots_.size()))
        return false;
    slots_.resize(size_t(granted));
    return true;
}

int AudioDevice::acquireChannel(std::function<void(int)> onFinished)
{
    if (!open_)
        return -1;
    for (;;) {
        for (size_t channel = 0; channel < slots_.size(); ++channel) {
            Slot& slot = slots_[channel];
            if (slot.state != SlotState::free)
                continue;
            slot.state = SlotState::busy;
            slot.onFinished = std::move(onFinished);
            Mix_Volume(int(channel), MIX_MAX_VOLUME);
            return int(channel);
        }
        if (!growChannels())
            return -1;
    }
}

void AudioDevice::releaseChannel(int channel)
{
    if (!open_ || channel < 0 || channel >= int(slots_.size()))
        return;
    Slot& slot = slots_[size_t(channel)];
    if (slot.state != SlotState::busy)
        return;
    slot.state = SlotState::draining;
    slot.onFinished = nullptr;
    Mix_HaltChannel(channel);
    // Queued behind every finished report already posted for this channel.
    Q_EMIT channelReports_->released(channel, generation_);
}

void AudioDevice::reclaim(int channel, int generation)
{
    if (!open_ || generation != generation_ || channel < 0 || channel >= int(slots_.size()))
        return;
    Slot& slot = slots_[size_t(channel)];
    if (slot.state == SlotState::draining)
        slot.state = SlotState::free;
}

int AudioDevice::channelsInUse() const
{
    int count = 0;
    for (const Slot& slot : slots_)
        count += slot.state == SlotState::free ? 0 : 1;
    return count;
}

std::optional<QByteArray> AudioDevice::soundBytes(const QString& name, QString* error)
{
    const QString path = QLatin1String(GameSoundFiles::folder) + name;
    std::optional<QByteArray> bytes = AssetBundle::bytes(path);
    if (!bytes && error)
        *error = QStringLiteral("cannot read %1").arg(path);
    return bytes;
}

Mix_Chunk* AudioDevice::loadChunk(const QString& name, QString* error) const
{
    if (!open_) {
        if (error)
            *error = QStringLiteral("audio output is not open");
        return nullptr;
    }
    const std::optional<QByteArray> bytes = soundBytes(name, error);
    if (!bytes)
        return nullptr;
    // The chunk is decoded in full here, so the bytes may go once it is made.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->constData(), int(bytes->size())), 1);
    if (!chunk && error)
        *error = QStringLiteral("cannot decode %1: %2").arg(name, QString::fromUtf8(Mix_GetError()));
    return chunk;
}
