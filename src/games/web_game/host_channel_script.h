#pragma once

#include <QString>

namespace web_game {

// The user script put into every web game page when its document is created:
// it gives the page the host channel (window.chrome.webview) that the page
// bridge posts to, and window.hostview.callHandler(name, ...args), which
// returns a Promise of the named handler's answer. Both talk to the
// PageHandlers object over Qt WebChannel, published as `hostObjectName`.
//
// Arguments are turned into text in the page before they cross: cyclic values
// are cut at the repeat, and big ones are cut short, so no call can fail or
// flood the log because of what a game passes.
QString hostChannelScript(const QString& hostObjectName);

} // namespace web_game
