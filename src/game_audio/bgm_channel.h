#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

typedef struct _Mix_Music Mix_Music;

// The process's one looping background-music player, with a "playing" mark that says
// whether the music should be heard. Once the application lifecycle is followed, the
// player pauses whenever the application stops being active (the mark stays) and
// resumes on return when the mark is set.
class BgmChannel {
public:
    static BgmChannel& instance();

    // Replaces any current track with `name` (in the audio folder), looping at `volume`.
    std::optional<QString> play(const QString& name, double volume);
    void pause();
    void resume();
    void stop();
    // Releases the track and stops following the application lifecycle.
    void dispose();

    void followApplicationLifecycle();
    bool followsApplicationLifecycle() const { return lifecycle_ != nullptr; }

    bool markedPlaying() const { return markedPlaying_; }
    // The loaded track's name, empty when none.
    const QString& track() const { return track_; }

    ~BgmChannel();

private:
    BgmChannel();
    void release();
    void onApplicationStateChanged(Qt::ApplicationState state);

    Mix_Music* music_ = nullptr;
    QByteArray source_; // SDL_mixer streams the track from these bytes while it plays
    QString track_;
    int generation_ = 0;
    bool markedPlaying_ = false;
    std::unique_ptr<QObject> lifecycle_;
};
