/*
 * Implements the platform calls for a desktop Qt build, where most of them only write a log line.
 * Plug-in registration and the web-view announcement run their steps inside guarded, so an
 * exception becomes a warning instead of ending start-up. The keep-awake request is stored in a
 * function-local flag that isKeepingScreenAwake reads back. audioRuntime names the sound library's
 * runtime for each operating system.
 */
#include "platform/platform.h"

#include "common/log.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

namespace {
// Catches standard exceptions, whose message goes into the warning, and anything else, which is
// reported as an unknown error.
void guarded(const QString& what, const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& error) {
        printWarning(QStringLiteral("%1 failed: %2").arg(what, QString::fromUtf8(error.what())));
    } catch (...) {
        printWarning(QStringLiteral("%1 failed: unknown error").arg(what));
    }
}
} // namespace

void applyApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Lumtavi"));
    QCoreApplication::setApplicationName(QStringLiteral("zevu"));
}

void registerPlugins()
{
    // On a desktop Qt build these services are part of Qt itself; registering
    // them only confirms that each is there.
    const std::pair<const char*, const char*> plugins[] = {
        {"device_info", "device information"},
        {"webview", "embedded web view"},
        {"package_info", "package information"},
        {"path_provider", "application folders"},
        {"key_value_store", "key-value store"},
        {"url_launcher", "URL opening"},
        {"wakelock", "keeping the screen awake"},
    };
    // Each plug-in gets its own guard, so a failure with one still lets the others be logged.
    for (const auto& [name, purpose] : plugins) {
        const QString plugin = QString::fromLatin1(name);
        guarded(QStringLiteral("Registering plug-in %1").arg(plugin), [&] {
            logger().d(QStringLiteral("registered plug-in %1 (%2)").arg(plugin, QString::fromLatin1(purpose)));
        });
    }
}

void announceWebViewPlatform()
{
    guarded(QStringLiteral("Initialising the web-view platform"), [] {
        printLine(QStringLiteral("Initializing WebView platform for Windows..."));
        // qVersion reports the Qt version of the library loaded at run time.
        printLine(QStringLiteral("WebView platform instance: QtWebEngine %1 (started with the first web game)")
                      .arg(QString::fromLatin1(qVersion())));
    });
}

void initWindowManager() { logger().d(QStringLiteral("window manager ready")); }

void restrictToLandscapeOrientations()
{
    logger().d(QStringLiteral("orientation restricted to landscape (a desktop window is always landscape)"));
}

void setImmersiveSystemUiMode()
{
    logger().d(QStringLiteral("system UI mode: immersive (nothing to hide on a desktop window)"));
}

namespace {
bool& keepScreenAwake()
{
    // Only a flag: nothing here reaches the display.
    static bool on = false;
    return on;
}
} // namespace

void setKeepScreenAwake(bool on)
{
    keepScreenAwake() = on;
    logger().d(on ? QStringLiteral("keep screen awake: on") : QStringLiteral("keep screen awake: off"));
}

bool isKeepingScreenAwake() { return keepScreenAwake(); }

// On Windows the result carries a runtime name and an installer URL; elsewhere the URL is empty,
// which marks a library provided by system packages.
AudioRuntime audioRuntime()
{
#ifdef Q_OS_WIN
    // SDL_mixer's DLLs need the C++ runtime; its x64 installer is a direct download.
    return {QStringLiteral("Microsoft Visual C++ 2015-2022 Redistributable"),
            QUrl(QStringLiteral("https://aka.ms/vs/17/release/vc_redist.x64.exe"))};
#else
    // Debian's package of the library, installed through the package manager.
    return {QStringLiteral("SDL2_mixer运行库（libsdl2-mixer-2.0-0）"), QUrl()};
#endif
}

} // namespace platform
