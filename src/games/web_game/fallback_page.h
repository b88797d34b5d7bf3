#pragma once

#include <QString>

namespace web_game {

// The in-memory (fallback) start page: the fallback rewrite, and the
// error-capture script as the first script of the body, so that it runs in
// this page itself, before the game's own scripts, and finds the body there.
// A page without a body tag gets the script before "</body>", or at its end.
QString fallbackPageText(const QString& startPage);

} // namespace web_game
