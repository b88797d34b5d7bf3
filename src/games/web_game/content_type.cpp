/*
 * Picks the HTTP content type of a packaged file from its file ending. The first table entry the
 * path ends with decides, and an unknown ending gets application/octet-stream.
 */
#include "games/web_game/content_type.h"

#include <utility>

namespace web_game {

QByteArray getContentType(const QString& path)
{
    // Checked in this order; the first ending that matches decides.
    static const std::pair<const char*, const char*> table[] = {
        {".html", "text/html; charset=utf-8"},
        {".htm", "text/html; charset=utf-8"},
        {".js", "application/javascript; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".json", "application/json; charset=utf-8"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".gif", "image/gif"},
        {".ico", "image/x-icon"},
        {".svg", "image/svg+xml"},
        {".woff", "font/woff"},
        {".woff2", "font/woff2"},
    };
    // The comparison is case-sensitive, so "a/b.JPG" matches nothing. "x.woff2" does not match
    // ".woff", because it must be the path's ending.
    for (const auto& [ending, type] : table) {
        if (path.endsWith(QLatin1String(ending)))
            return type;
    }
    return "application/octet-stream";
}

} // namespace web_game
