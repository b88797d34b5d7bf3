#pragma once

#include "games/web_game/served_files.h"

#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

namespace web_game {

// The URL scheme of the in-memory (fallback) pages: "zevu-game://games/web_games/...".
// A page loaded with a base URL of this scheme finds its relative files in the
// packaged games folder without any socket, with an origin of its own that
// stays the same from run to run.
inline constexpr char kGameScheme[] = "zevu-game";
inline constexpr char kGameSchemeHost[] = "games";

// The base URL of an in-memory start page whose path below "/web_games/" is `urlPath`.
QUrl gameSchemeUrl(const QString& urlPath);

// Answers GET requests of the game scheme with the same packaged files, and
// only those, that the loopback server serves; nothing is rewritten.
class GameSchemeHandler : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    explicit GameSchemeHandler(QObject* parent = nullptr);

    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    ServedFiles files_;
};

} // namespace web_game
