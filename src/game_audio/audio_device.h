#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ChannelReports;
struct Mix_Chunk;

// The process's one audio output (SDL_mixer) and its mixer channels. Opened on first
// need; when it cannot open (no device, no driver) every user stays silent.
//
// Channels are handed out one owner at a time. SDL_mixer reports a finished play on
// its audio thread; the report is posted to the UI thread and only there reaches the
// owner, so owners never see another thread. A released channel is only reused after
// every report posted before its release has been delivered (and dropped), so a late
// report never reaches the channel's next owner.
class AudioDevice {
public:
    static AudioDevice& instance();

    // Opens the output if it is not open; on failure returns why. An output that
    // failed to open is not tried again until `close`, so a run without sound does
    // not pay for a new attempt at every effect.
    std::optional<QString> open();
    bool isOpen() const { return open_; }
    // Halts everything and closes the output; also forgets a failed opening. Owners of channels get their finished
    // report at once; pools and music must have been disposed before.
    void close();
    // Bumped by every open: what was made for an earlier opening is stale.
    int generation() const { return generation_; }

    // Reserves a channel; `onFinished` runs on the UI thread after each play on it ends.
    // -1 when the device is closed or the mixer refuses more channels.
    int acquireChannel(std::function<void(int channel)> onFinished);
    // Halts the channel and gives it back.
    void releaseChannel(int channel);
    int channelsInUse() const;

    // A decoded sound of the bundle's audio folder, addressed by its name there
    // ("bgm1.mp3"); nullptr with the reason in `error` when it cannot be read or decoded.
    Mix_Chunk* loadChunk(const QString& name, QString* error) const;
    static std::optional<QByteArray> soundBytes(const QString& name, QString* error);

    ~AudioDevice();

private:
    AudioDevice() = default;
    enum class SlotState { free, busy, draining };
    struct Slot {
        SlotState state = SlotState::free;
        std::function<void(int)> onFinished;
    };
    static void channelFinished(int channel); // the audio thread's report
    void deliverFinished(int channel, int generation);
    void reclaim(int channel, int generation);
    bool growChannels();

    bool open_ = false;
    // Made on the UI thread at the first open, kept for good: reports already
    // queued are delivered (and dropped as stale) after a close.
    std::unique_ptr<ChannelReports> channelReports_;
    std::optional<QString> openFailure_;
    int generation_ = 0;
    std::vector<Slot> slots_;
    static std::atomic<int> liveGeneration_;
};
