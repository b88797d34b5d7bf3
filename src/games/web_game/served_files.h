#pragma once

#include <QSet>
#include <QString>
#include <optional>

namespace web_game {

// The only files the game server answers with: every regular file under the
// packaged "assets/web_games/" folder, listed once when the server starts.
// A request can name nothing else, however its path is spelled.
class ServedFiles {
public:
    static constexpr char kRequestPrefix[] = "/web_games/";

    // Lists the bundle's web games folder as it is now.
    static ServedFiles scan();

    // The bundle path ("assets/web_games/...") that a request path names, or
    // nothing. Percent escapes are decoded once before the check; the decoded
    // path must be one of the listed files exactly.
    std::optional<QString> assetPathFor(const QString& requestPath) const;

    qsizetype size() const { return files_.size(); }

private:
    QSet<QString> files_;
};

} // namespace web_game
