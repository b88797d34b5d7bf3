#pragma once

#include <QString>

// Rewrites of a web game's start page so that it fills the embedded view and
// carries the page bridge. Each rewrite touches only the first occurrence of
// its marker and leaves the text alone when the marker is missing.
namespace web_game {

// The viewport tag of the game builds and the one that replaces it.
inline constexpr char kGameBuildViewportTag[] =
    R"(<meta name="viewport" content="width=device-width,user-scalable=no,initial-scale=1,minimum-scale=1,maximum-scale=1,minimal-ui=true" />)";
inline constexpr char kHostViewportTag[] =
    R"(<meta name="viewport" content="width=device-width, initial-scale=1.0, user-scalable=no, viewport-fit=cover" />)";

// Served pages: the host's viewport tag and the full-screen style before "</head>".
QString optimizeHtmlForWindows(QString html);
// The page bridge before the first "</head>" (behind the style block, once
// optimizeHtmlForWindows has run).
QString injectHostviewInterface(QString html);
// In-memory pages: the fallback style before "</head>", the display script
// before "</body>", then the page bridge. The viewport tag stays.
QString rewriteForFallbackLoad(QString html);

} // namespace web_game
