#include "games/web_game/web_view_platform.h"

#include "games/web_game/game_scheme_handler.h"
#include "games/web_game/host_channel_script.h"

#include "common/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QQuickWindow>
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

// Without one, OpenGL can only be a software rasteriser.
bool hasGraphicsDevice()
{
#ifdef Q_OS_LINUX
    return !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty();
#else
    return true;
#endif
}

// Mesa's and Windows' software rasterisers: no graphics hardware behind them.
bool isSoftwareRenderer(QOpenGLContext& context)
{
    const auto* renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    const QString name = QString::fromLatin1(renderer ? renderer : "").toLower();
    for (const char* software : {"llvmpipe", "softpipe", "software rasterizer", "swrast", "swiftshader",
                                 "basic render driver", "gdi generic"})
        if (name.contains(QLatin1String(software)))
            return true;
    return name.isEmpty();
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
    // The browser engine shares its graphics context with the widgets. Without a
    // graphics device it draws in software (primeWindowForWebViews), and X11's
    // OpenGL is left unloaded: the engine would otherwise create a shared context
    // at start-up and load a software rasteriser (some 50 MB) for nothing.
    if (hasGraphicsDevice()) {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    } else {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
            qputenv("QT_XCB_GL_INTEGRATION", "none");
    }
}

void primeWindowForWebViews(QWidget* window)
{
    // Asking a context whether it is a software rasteriser would load one where
    // no graphics device can offer anything else.
    const bool graphicsDevice = hasGraphicsDevice();
    QOpenGLContext probe;
    QOffscreenSurface surface;
    if (graphicsDevice)
        surface.create();
    if (!graphicsDevice || !probe.create() || !probe.makeCurrent(&surface) || isSoftwareRenderer(probe)) {
        // Composing the whole window through a software rasteriser would cost
        // a core at rest. The browser view draws through the window's own
        // raster surface instead, so the window never changes its surface.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return;
    }
    probe.doneCurrent();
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
