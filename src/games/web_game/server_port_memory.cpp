#include "games/web_game/server_port_memory.h"

#include "kv/key_value.h"

namespace web_game {

int rememberedServerPort()
{
    bool ok = false;
    const int port = KeyValueStore::shared()->read(QString::fromLatin1(kServerPortKey)).toInt(&ok);
    // Only unprivileged ports; anything else in the file is ignored.
    return ok && port >= 1024 && port <= 65535 ? port : 0;
}

void rememberServerPort(int port)
{
    KeyValueStore::shared()->write(QString::fromLatin1(kServerPortKey), port);
}

} // namespace web_game
