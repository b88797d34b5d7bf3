#pragma once

#include <QString>
#include <array>

// The pooled effects and the music tracks, each with its asset path and volume.
// Used like an enumeration: `GameSound::bgm1`, `switch (sound)`, `sound.path()`.
class GameSound {
public:
    enum Value { bgm1, bgm2, bgm3, bgm4, bgm5, fire, failed, success };

    constexpr GameSound(Value value) : value_(value) {}
    constexpr operator Value() const { return value_; }

    // The bundle path, e.g. "assets/audio/bgm1.mp3".
    QString path() const;
    // 0.0 to 1.0; only music tracks play at it, effects always play at full volume.
    double volume() const;
    // The name the audio player takes: the path without its "assets/audio/" folder.
    QString sound() const;

    static constexpr std::array<Value, 8> values() { return {bgm1, bgm2, bgm3, bgm4, bgm5, fire, failed, success}; }

private:
    Value value_;
};

// The folder every sound lives in, and the name below it that the player takes.
namespace GameSoundFiles {
inline constexpr char folder[] = "assets/audio/";
QString nameOf(const QString& path);

// The one-shot effects, played by fixed path rather than from a pool.
inline constexpr char victory[] = "assets/audio/sound_victory.mp3";
inline constexpr char defeat[] = "assets/audio/sound_defeat.mp3";
inline constexpr char move[] = "assets/audio/sound_move.mp3";
inline constexpr char click[] = "assets/audio/sound_click.mp3";
inline constexpr char damage[] = "assets/audio/sound_eat.mp3";
inline constexpr char timeDown[] = "assets/audio/time_down.mp3";
} // namespace GameSoundFiles
