#include "games/web_game/web_view_platform.h"

#include "games/web_game/game_scheme_handler.h"
#include "games/web_game/host_channel_script.h"

#include "common/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QStandardPaths>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlScheme>

#include <unistd.h>

namespace web_game {
namespace {

QWebEngineProfile*& profileInstance()
{
    static QWebEngineProfile* profile = nullptr;
    return profile;
}

void destroyProfile()
{
    delete profileInstance();
    profileInstance() = nullptr;
}

QWebEngineScript hostChannelUserScript()
{
    QWebEngineScript script;
    script.setName(QStringLiteral("zevu-host-channel"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(hostChannelScript(QString::fromLatin1(kHostObjectName)));
    return script;
}

} // namespace

void decideBrowserSandbox()
{
    if (::geteuid() != 0)
        return;
    // The switch the engine reads when it starts, with the first web game.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    printLine(QStringLiteral("Running as root: the web games' browser engine starts without its sandbox"));
}

void registerWebViewSchemes()
{
    QWebEngineUrlScheme scheme(kGameScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // Secure, so that the games run in a secure context as on the loopback
    // origin; CORS-enabled, so that fetch() reaches the game's own files.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
    // The browser engine shares its graphics context with the widgets.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void primeWindowForWebViews(QWidget* window)
{
    // Without OpenGL the browser view draws without it too, and a GL child
    // would only break the window's drawing.
    QOpenGLContext probe;
    if (!probe.create())
        return;
    // A texture-based child, present when the window is created, gives the
    // window that surface from the start. It stays hidden and never paints.
    auto* primer = new QOpenGLWidget(window);
    primer->setObjectName(QStringLiteral("webViewSurfacePrimer"));
    primer->setAttribute(Qt::WA_TransparentForMouseEvents);
    primer->setFocusPolicy(Qt::NoFocus);
    primer->setFixedSize(1, 1);
    primer->hide();
}

QString webViewDataFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("WebView2_Data"));
}

QWebEngineProfile* webViewProfile()
{
    QWebEngineProfile*& profile = profileInstance();
    if (profile)
        return profile;
    const QString folder = webViewDataFolder();
    QDir().mkpath(folder);
    profile = new QWebEngineProfile(QStringLiteral("WebView2_Data"));
    profile->setPersistentStoragePath(folder);
    profile->setCachePath(QDir(folder).filePath(QStringLiteral("Cache")));
    profile->setPersistentCookiesPolicy(QWebEngineProfile::ForcePersistentCookies);
    profile->setHttpUserAgent(QString::fromLatin1(kServedUserAgent));
    profile->installUrlSchemeHandler(kGameScheme, new GameSchemeHandler(profile));
    profile->scripts()->insert(hostChannelUserScript());
    // Post routines run in the reverse order of their addition, so this one
    // runs before the browser engine's own, which it added when the profile
    // above started it; every page is gone by then.
    qAddPostRoutine(destroyProfile);
    return profile;
}

void applyWebGameSettings(QWebEngineSettings* settings)
{
    settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    settings->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalStorageEnabled, true);
    settings->setAttribute(QWebEngineSettings::ShowScrollBars, false);
}

} // namespace web_game
