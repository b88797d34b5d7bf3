#pragma once

#include "games/web_game/local_server_start.h"
#include "support/hang_guard.h"

#include <QObject>
#include <QTest>

// Starts the process-wide loopback game server (or finds it running) and waits
// for its port: 0 when it could not start, -1 when no answer came in time.
inline int startServer()
{
    QObject context;
    int port = -1;
    web_game::startLocalHttpServer(&context, [&](int p) { port = p; });
    if (!QTest::qWaitFor([&] { return port >= 0; }, kittest::kHangGuardMs))
        return -1;
    return port;
}
