// Serves the built stand-in games on the loopback game server until stopped,
// for load tests such as:
//   bench_web_server > /dev/null 2> port.txt &
//   wrk -t2 -c32 -d10s --latency http://127.0.0.1:$(cat port.txt)/web_games/...
#include "games/web_game/local_server_start.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QObject context;
    web_game::startLocalHttpServer(&context, [](int port) {
        std::fprintf(stderr, "%d\n", port);
        std::fflush(stderr);
        if (port < 1)
            QCoreApplication::exit(1);
    });
    return app.exec();
}
