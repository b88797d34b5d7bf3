/*
 * Turns a game's configured path into its start page's bundle path and into its URL path.
 */
#include "games/web_game/web_game_paths.h"

namespace web_game {

QString startPageAssetPath(const QString& gamePath)
{
    QString folder = gamePath;
    if (folder.endsWith(u'/'))
        folder.chop(1);
    // E.g. "puzzle/index.html/" loses the slash, then "/index.html", and gives
    // "assets/web_games/puzzle/index.html".
    if (folder.endsWith(QLatin1String("/index.html")))
        folder.chop(11);
    else if (folder.endsWith(QLatin1String("index.html")))
        folder.chop(10);
    return QStringLiteral("assets/web_games/") + folder + QStringLiteral("/index.html");
}

QString startPageUrlPath(const QString& gamePath)
{
    QString path = gamePath;
    // Backslashes become slashes only here: "games\\puzzle" gives "games/puzzle/index.html".
    path.replace(u'\\', u'/');
    if (!path.endsWith(QLatin1String("index.html")))
        path += path.endsWith(u'/') ? QStringLiteral("index.html") : QStringLiteral("/index.html");
    return path;
}

} // namespace web_game
