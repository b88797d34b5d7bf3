#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

struct Mix_Chunk;

// A pre-decoded effect that can start at once, any number of times at the same time.
// Each start takes an idle player (a mixer channel) or makes a new one; a finished
// player stays idle while fewer than `maxIdlePlayers` are, and is released otherwise.
class EffectPool {
public:
    // Decodes the sound (a name in the audio folder) into one idle player; nullptr with
    // the reason in `error` when the output cannot open or the sound cannot be read.
    static std::unique_ptr<EffectPool> create(const QString& name, int maxIdlePlayers, QString* error);
    ~EffectPool();

    // Plays the sound from its beginning at full volume; the reason when it cannot.
    std::optional<QString> start();
    // Stops every play and releases the players and the sound.
    void dispose();

    int idlePlayers() const { return int(idle_.size()); }
    int playingPlayers() const { return int(playing_.size()); }

    EffectPool(const EffectPool&) = delete;
    EffectPool& operator=(const EffectPool&) = delete;

private:
    EffectPool(Mix_Chunk* chunk, int maxIdlePlayers, int generation);
    int newPlayer();
    void onPlayFinished(int channel);
    bool stale() const;

    Mix_Chunk* chunk_;
    const int maxIdlePlayers_;
    const int generation_;
    std::vector<int> idle_;
    std::vector<int> playing_;
    // Reports of finished plays may outlive the pool; they reach it only while it lives.
    std::shared_ptr<EffectPool*> self_;
};
