#pragma once

#include <QString>

class QWebEngineProfile;
class QWidget;
class QWebEngineSettings;

// The process-wide parts of the embedded browser that every web game screen shares.
namespace web_game {

// Decides the browser engine's sandbox; must run before the engine starts.
// The engine refuses to start its sandbox for the root user and ends the whole
// program when asked to, so as root the sandbox is turned off (one console
// line says so); any other user keeps it.
void decideBrowserSandbox();

// Registers the game scheme with the browser engine. Must run before the
// QApplication is created (the engine reads its schemes once, at start-up).
void registerWebViewSchemes();

// Gives the program's window, before it is first shown, the kind of surface
// that an embedded browser view needs. Qt otherwise destroys and recreates a
// shown window's surface when the first web view joins it, and the window
// vanishes, flickers and may move. With graphics hardware that surface is
// OpenGL; without it (a software rasteriser, or no OpenGL at all) the browser
// view draws in software and the window keeps its raster surface.
void primeWindowForWebViews(QWidget* window);

// The persistent profile of all web game pages, created on the first call:
// its storage (local storage, cache, cookies) is the folder "WebView2_Data" in
// the application-support folder, so a game's saved progress outlives the run.
// It carries the host channel script and the game scheme's handler, and is
// destroyed after the last page, when the application ends.
QWebEngineProfile* webViewProfile();
// Its storage folder.
QString webViewDataFolder();

// The user agents of a served page and of an in-memory (fallback) page. The
// agent belongs to the profile, so each screen sets it again.
inline constexpr char kServedUserAgent[] =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/145.0.0.0 Safari/537.36";
inline constexpr char kFallbackUserAgent[] =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36";

// The page settings of a web game; the others keep the engine's defaults.
void applyWebGameSettings(QWebEngineSettings* settings);

// The name under which the page handlers are published on the web channel.
inline constexpr char kHostObjectName[] = "zevuHost";

} // namespace web_game
