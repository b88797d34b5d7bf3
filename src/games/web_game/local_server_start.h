#pragma once

#include <QObject>
#include <functional>

namespace web_game {

class LocalGameServer;

// The process-wide loopback game server that every web game screen shares.
// It is started by the first screen that asks, bound to 127.0.0.1 only on a
// port the operating system chooses, and never closed.
//
// `done` runs later on the UI thread with the port, or 0 when the server
// could not start; it never runs once `context` is gone. A call while a start
// is under way waits for that same start. After a failed start nothing is
// kept, and the next call tries again.
void startLocalHttpServer(QObject* context, std::function<void(int port)> done);

// The running server and its port: null and 0 until a start succeeded.
LocalGameServer* localServer();
int localServerPort();

namespace testing {
// Makes the following starts fail at the bind, as a busy system would.
void setBindFailure(bool fail);
// How many times a server was bound in this process.
int bindCount();
// Closes the running server and forgets it, so the next call starts afresh.
void forgetServer();
} // namespace testing

} // namespace web_game
