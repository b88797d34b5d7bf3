#pragma once

#include <QString>

// The fixed texts that the web game host writes into the packaged games'
// pages or evaluates inside them. Each one is a complete element or script.
namespace web_game {

// Head style that lets the game fill the whole view (served pages).
QString fullScreenStyleBlock();
// The page bridge: window.HostviewInterface and the "game_ready" messages.
QString pageBridgeScript();

// Head style of an in-memory (fallback) page.
QString fallbackStyleBlock();
// End-of-body script of a fallback page: forceDisplay() and its repeats.
QString displayScript();
// Evaluated right after a fallback load: error capture and forceShowCanvases().
QString errorCaptureScript();
// Evaluated once per screen after a fallback load: the lightweight restyle.
QString restyleScript();

// Evaluated two seconds after a fallback load. Both are expressions, so the
// web view returns the object instead of a syntax error.
QString statusProbeScript();
QString debugProbeScript();

} // namespace web_game
