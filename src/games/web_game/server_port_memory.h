#pragma once

namespace web_game {

// The loopback server's port of the last run, kept in the settings store: a
// game's local storage belongs to its origin, port included, so a server on
// the same port keeps the games' saved progress from run to run.
inline constexpr char kServerPortKey[] = "webGameServerPort";

// The remembered port, or 0 when none (or nothing usable) is stored.
int rememberedServerPort();
void rememberServerPort(int port);

} // namespace web_game
