#pragma once

#include <QString>

// How a catalogue entry's `gamePath` names its start page: as a bundle asset
// and as a path below the server's "/web_games/".
namespace web_game {

// "assets/web_games/<folder>/index.html": a trailing "/" and "index.html" are
// dropped first, so "game", "game/" and "game/index.html" name the same page.
// Backslashes stay as written.
QString startPageAssetPath(const QString& gamePath);

// The path below "/web_games/" with "/" separators, always ending in "index.html".
QString startPageUrlPath(const QString& gamePath);

} // namespace web_game
