#pragma once

#include <QString>
#include <QUrl>

// What the program asks of its platform that a desktop Qt window has no notion of
// (immersive system UI, orientation lock, native plug-ins). Each call does what
// makes sense here, usually only a console line, so the callers stay as they are.
namespace platform {

// The organisation and application names: they place the settings file in
// <data home>/Lumtavi/zevu/. Call before anything reads a standard path.
void applyApplicationIdentity();

// Registers the native plug-ins the program uses, each in its own guard.
void registerPlugins();

// Announces the web-view platform; the browser engine itself starts with the first web game.
void announceWebViewPlatform();

void initWindowManager();
void restrictToLandscapeOrientations();

// Asked by the home, catalogue and game pages when they are set up.
void setImmersiveSystemUiMode();

// Asked by the game page for as long as it is open. A desktop display does not
// dim under a game the patient is playing, so the request is only recorded.
void setKeepScreenAwake(bool on);
bool isKeepingScreenAwake();

// The library the sound service cannot start without, as the prompt after a
// failed start-up names it, and the page of its installer where the patient
// downloads one; empty where the system's own packages provide the library.
struct AudioRuntime {
    QString name;
    QUrl installerUrl;
};
AudioRuntime audioRuntime();

} // namespace platform
