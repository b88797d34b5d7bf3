/*
 * Decodes a sound into a new chunk and plays it once on a free mixer channel, whose callback gives
 * the channel back and frees the chunk. Each failure path frees what it took and returns the error
 * text; success returns nothing.
 */
#include "game_audio/one_shot_sound.h"

#include "game_audio/audio_device.h"

#include <SDL_mixer.h>

std::optional<QString> OneShotSound::play(const QString& name)
{
    AudioDevice& device = AudioDevice::instance();
    if (const std::optional<QString> failure = device.open())
        return failure;
    QString error;
    Mix_Chunk* chunk = device.loadChunk(name, &error);
    if (!chunk)
        return error;
    const int channel = device.acquireChannel([chunk](int finished) {
        AudioDevice::instance().releaseChannel(finished);
        Mix_FreeChunk(chunk);
    });
    if (channel < 0) {
        Mix_FreeChunk(chunk);
        return QStringLiteral("no mixer channel free");
    }
    if (Mix_PlayChannel(channel, chunk, 0) < 0) {
        error = QString::fromUtf8(Mix_GetError());
        device.releaseChannel(channel);
        Mix_FreeChunk(chunk);
        return error;
    }
    return std::nullopt;
}
