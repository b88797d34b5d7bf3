#pragma once

#include "games/web_game/served_files.h"

#include <QAbstractHttpServer>

class QHttpServerResponder;

namespace web_game {

// Answers every request to the loopback game server: packaged web game files
// under "/web_games/" (start pages rewritten on the way out), the 404 page for
// anything not in the games folder, and a status page for every other path.
// Keeps nothing between requests.
class LocalGameServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    LocalGameServer(ServedFiles files, QObject* parent = nullptr);

    // The port shown on the status page, once the operating system gave one.
    void setPort(int port) { port_ = port; }
    int port() const { return port_; }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    void answer(const QHttpServerRequest& request, QHttpServerResponder& responder);
    void answerGameFile(const QString& requestPath, QHttpServerResponder& responder);

    ServedFiles files_;
    int port_ = 0;
};

} // namespace web_game
