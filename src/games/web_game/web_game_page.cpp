/*
 * Sets up the page that every web game runs in. It has a black background and a web channel in the
 * main world that publishes the PageHandlers object under kHostObjectName. Feature, file-system
 * and protocol-handler requests are each logged and refused. Console lines are logged and emitted
 * again as a signal, and requests for new windows are declined.
 */
#include "games/web_game/web_game_page.h"

#include "common/log.h"
#include "games/web_game/page_handlers.h"
#include "games/web_game/web_view_platform.h"

#include <QColor>
#include <QMetaEnum>
#include <QWebEngineScript>
#include <QWebChannel>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineRegisterProtocolHandlerRequest>

namespace web_game {

WebGamePage::WebGamePage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent), handlers_(new PageHandlers(this))
{
    // Black before the first paint, matching the loading and game pages.
    setBackgroundColor(Qt::black);
    auto* channel = new QWebChannel(this);
    // The handlers object is owned by this page and published under kHostObjectName, the name the
    // host channel script is given.
    channel->registerObject(QString::fromLatin1(kHostObjectName), handlers_);
    // In the main world the channel is reachable from the page's own scripts, where the bridge
    // runs.
    setWebChannel(channel, QWebEngineScript::MainWorld);

    connect(this, &QWebEnginePage::featurePermissionRequested, this, &WebGamePage::denyFeature);
    connect(this, &QWebEnginePage::fileSystemAccessRequested, this, [](QWebEngineFileSystemAccessRequest request) {
        printLine(QStringLiteral("WebView权限请求已拒绝: 文件访问 ") + request.origin().toString());
        request.reject();
    });
    connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
            [](QWebEngineRegisterProtocolHandlerRequest request) {
                printLine(QStringLiteral("WebView权限请求已拒绝: 协议处理 ") + request.origin().toString());
                request.reject();
            });
}

void WebGamePage::denyFeature(const QUrl& origin, Feature feature)
{
    // A feature the enum does not name is logged by its number instead.
    const char* name = QMetaEnum::fromType<Feature>().valueToKey(feature);
    printLine(QStringLiteral("WebView权限请求已拒绝: %1 来自 %2")
                  .arg(name ? QString::fromLatin1(name) : QString::number(int(feature)), origin.toString()));
    // Denied for this origin and feature as if the user had refused.
    setFeaturePermission(origin, feature, PermissionDeniedByUser);
}

void WebGamePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                           const QString&)
{
    printLine(QStringLiteral("WebView控制台: ") + message);
    // Level, line number and source are dropped; only the message text is logged and emitted.
    Q_EMIT consoleMessage(message);
}

QWebEnginePage* WebGamePage::createWindow(WebWindowType)
{
    // Handled: the game stays where it is and nothing else opens.
    logger().d(QStringLiteral("web game asked for a new window; none opened"));
    // Returning null creates no page, so the request has no effect.
    return nullptr;
}

} // namespace web_game
