/*
 * Maps each sound to its asset path and volume, and turns a path into the name the player takes by
 * removing the shared folder. Both switches cover every enumerator, so their trailing returns only
 * serve values outside the enumeration.
 */
#include "game_audio/game_sound_res.h"

QString GameSound::path() const
{
    switch (value_) {
    case bgm1: return QStringLiteral("assets/audio/bgm1.mp3");
    case bgm2: return QStringLiteral("assets/audio/bgm2.mp3");
    case bgm3: return QStringLiteral("assets/audio/bgm3.mp3");
    case bgm4: return QStringLiteral("assets/audio/bgm4.mp3");
    case bgm5: return QStringLiteral("assets/audio/bgm5.mp3");
    case fire: return QStringLiteral("assets/audio/sound_fire.mp3");
    case failed: return QStringLiteral("assets/audio/sound_failed.mp3");
    case success: return QStringLiteral("assets/audio/sound_success.mp3");
    }
    return {};
}

double GameSound::volume() const
{
    switch (value_) {
    case bgm1:
    case bgm2: return 0.2;
    case failed: return 0.5;
    case bgm3:
    case bgm4:
    case bgm5:
    case fire:
    case success: return 1.0;
    }
    return 1.0;
}

QString GameSound::sound() const { return GameSoundFiles::nameOf(path()); }

QString GameSoundFiles::nameOf(const QString& path)
{
    QString name = path;
    // Only the first match is removed, and sizeof counts the closing null, hence the minus one:
    // "assets/audio/bgm1.mp3" becomes "bgm1.mp3". A path without the folder comes back unchanged.
    const qsizetype at = name.indexOf(QLatin1String(folder));
    if (at >= 0)
        name.remove(at, qsizetype(sizeof(folder) - 1));
    return name;
}
