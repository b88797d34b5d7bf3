#pragma once

#include <QByteArray>
#include <QString>

namespace web_game {

// The content type the game server sends for a file, by its ending as
// written (".PNG" is not a picture to it).
QByteArray getContentType(const QString& path);

} // namespace web_game
