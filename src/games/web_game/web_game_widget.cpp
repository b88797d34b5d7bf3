/*
 * Builds the web game screen in stages: a centred spinner shows while the shared browser profile
 * starts, then the view, its page and the left bar are created and the start page is loaded, and
 * the instructions card appears on the first show. Loading reads the start page from the asset
 * bundle and asks for the loopback server; with a port it loads the page over HTTP, with no port
 * or an invalid URL it loads the rewritten page from memory with the game scheme as base, and with
 * no page it shows an error page. Every delayed callback and script answer holds a weak pointer to
 * life_ and does nothing once the destructor has reset it. layOut keeps the stacking order
 * spinner, view, left bar, overlay slot on top.
 */
#include "games/web_game/web_game_widget.h"

#include "common/extensions/widget_ext.h"
#include "common/log.h"
#include "common/utils/asset_bundle.h"
#include "common/widget/loading_widget.h"
#include "games/kit/overlay_host.h"
#include "games/kit/overlay_message.h"
#include "games/web_game/bridge_scripts.h"
#include "games/web_game/fallback_page.h"
#include "games/web_game/game_scheme_handler.h"
#include "games/web_game/host_pages.h"
#include "games/web_game/local_server_start.h"
#include "games/web_game/web_game_page.h"
#include "games/web_game/web_game_paths.h"
#include "games/web_game/web_view_platform.h"
#include "widgets/left_bar.h"

#include <QEvent>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWheelEvent>

namespace web_game {
namespace {

// Only in-memory loads are probed, this long after setHtml.
constexpr int kStatusProbeDelayMs = 2000;
// The restyle script runs after both delays, one timer nested in the other, so about 700 ms after
// configureWindowsWebView is first called.
constexpr int kRestyleFirstDelayMs = 500;
constexpr int kRestyleSecondDelayMs = 200;

// The outlined help icon of the left bar.
class HelpIcon : public QWidget {
public:
    HelpIcon()
    {
        setFixedSize(48, 48);
        setCursor(Qt::PointingHandCursor);
        setToolTip(QStringLiteral("训练说明"));
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 2));
        // rect().center() of the 48×48 widget is (23, 23), so the 22 px ring spans 12.5 to 34.5
        // and is centred on 23.5, the true middle of 48 pixels.
        const QRectF ring = QRectF(0, 0, 22, 22).translated(rect().center() - QPointF(10.5, 10.5));
        painter.drawEllipse(ring);
        QFont font = painter.font();
        font.setPixelSize(15);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(ring, Qt::AlignCenter, QStringLiteral("?"));
    }
};

// Zoom stays off: neither Ctrl with the wheel or the keys nor a pinch scales the game.
class ZoomBlocker : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true drops the event before the view sees it. Key presses are filtered both as
    // ShortcutOverride and as KeyPress, so Ctrl with +, -, = or 0 is dropped in either form.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Wheel:
            return static_cast<QWheelEvent*>(event)->modifiers().testFlag(Qt::ControlModifier);
        case QEvent::NativeGesture:
            return static_cast<QNativeGestureEvent*>(event)->gestureType() == Qt::ZoomNativeGesture;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool zoomKey = key->key() == Qt::Key_Plus || key->key() == Qt::Key_Minus
                || key->key() == Qt::Key_Equal || key->key() == Qt::Key_0;
            return key->modifiers().testFlag(Qt::ControlModifier) && zoomKey;
        }
        default:
            // Everything else, including Ctrl with other keys, passes through.
            return QObject::eventFilter(watched, event);
        }
    }
};

// An in-memory page's URL carries the whole page; the log shows its start.
QString shownUrl(const QUrl& url)
{
    // A 5000-character data URL logs as its first 80 characters and "…"; URLs of other schemes are
    // logged whole, however long.
    constexpr qsizetype kShownDataUrl = 80;
    QString text = url.toString();
    if (url.scheme() == QLatin1String("data") && text.size() > kShownDataUrl)
        text = text.left(kShownDataUrl) + QStringLiteral("…");
    return text;
}

// Script results become one log line: an invalid variant (no value) prints "null", maps and lists
// print as compact JSON, and scalars, for which fromVariant gives a null document, print through
// toString.
QString resultText(const QVariant& value)
{
    if (!value.isValid())
        return QStringLiteral("null");
    const QJsonDocument json = QJsonDocument::fromVariant(value);
    if (!json.isNull())
        return QString::fromUtf8(json.toJson(QJsonDocument::Compact));
    return value.toString();
}

QString settingsText(const QWebEngineSettings* settings, const QWebEngineProfile* profile)
{
    const auto on = [settings](QWebEngineSettings::WebAttribute attribute) {
        return settings->testAttribute(attribute) ? QStringLiteral("true") : QStringLiteral("false");
    };
    return QStringLiteral("{javaScriptEnabled: %1, mediaPlaybackRequiresUserGesture: %2, "
                          "allowRunningInsecureContent: %3, localContentCanAccessFileUrls: %4, "
                          "localContentCanAccessRemoteUrls: %5, localStorageEnabled: %6, userAgent: %7}")
        .arg(on(QWebEngineSettings::JavascriptEnabled), on(QWebEngineSettings::PlaybackRequiresUserGesture),
             on(QWebEngineSettings::AllowRunningInsecureContent),
             on(QWebEngineSettings::LocalContentCanAccessFileUrls),
             on(QWebEngineSettings::LocalContentCanAccessRemoteUrls),
             on(QWebEngineSettings::LocalStorageEnabled), profile->httpUserAgent());
}

} // namespace

WebGameWidget::WebGameWidget(QString gamePath, QString instructions, QWidget* parent)
    : BaseGameState(parent), gamePath_(std::move(gamePath)), instructions_(std::move(instructions))
{
    // Without this attribute a plain QWidget subclass does not paint the style sheet's background.
    setAttribute(Qt::WA_StyledBackground);
    // In a Qt style sheet the namespace separator of a class name is written "--".
    setStyleSheet(QStringLiteral("web_game--WebGameWidget { background: #000000; }"));
    initWebViewEnvironment();
}

WebGameWidget::~WebGameWidget()
{
    // Pending script answers arrive while the view is being destroyed; with the
    // guard gone first, they find nothing to call.
    life_.reset();
    // The view is a child, so the base would delete it anyway; deleting it here does so after
    // life_ is reset.
    delete view_;
}

WebGamePage* WebGameWidget::page() const
{
    // The cast holds because createWebView gives every view a WebGamePage; before that view_ is
    // null.
    return view_ ? static_cast<WebGamePage*>(view_->page()) : nullptr;
}

void WebGameWidget::initWebViewEnvironment()
{
    // Stays true until the deferred step below has run; isInitializingEnvironment reports it.
    initializingEnvironment_ = true;
    spinner_ = new InkDropSpinner(36, Qt::white, this);
    layOut();
    // The profile starts the browser engine, which takes a moment the first
    // time; the spinner is up before that.
    QTimer::singleShot(0, this, [this] {
        QWebEngineProfile* profile = webViewProfile();
        if (profile) {
            printLine(QStringLiteral("WebView环境初始化成功, user data folder: ") + webViewDataFolder());
        } else {
            printLine(QStringLiteral("WebView环境初始化错误: 无法创建浏览器配置"));
        }
        // spinner_ is nulled after the delete so that layOut stops placing it.
        initializingEnvironment_ = false;
        delete spinner_;
        spinner_ = nullptr;
        createWebView();
    });
}

void WebGameWidget::createWebView()
{
    QWebEngineProfile* profile = webViewProfile();
    // The agent belongs to the profile shared by all screens, and loadFallback changes it, so each
    // new view starts from the served agent again.
    profile->setHttpUserAgent(QString::fromLatin1(kServedUserAgent));
    view_ = new QWebEngineView(this);
    view_->setObjectName(QStringLiteral("webGameView"));
    // The page's parent is the view, so the page goes with it.
    auto* page = new WebGamePage(profile, view_);
    applyWebGameSettings(page->settings());
    view_->setPage(page);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    // This covers the view itself; the render widget gets its own blocker once it exists.
    view_->installEventFilter(new ZoomBlocker(view_));

    // A failed load logs its error and URL and then a completion line too, so every start line has
    // a matching completion line.
    connect(page, &QWebEnginePage::loadingChanged, this, [](const QWebEngineLoadingInfo& info) {
        const QString url = shownUrl(info.url());
        switch (info.status()) {
        case QWebEngineLoadingInfo::LoadStartedStatus:
            printLine(QStringLiteral("开始加载: ") + url);
            break;
        case QWebEngineLoadingInfo::LoadFailedStatus:
            printLine(QStringLiteral("加载错误: ") + info.errorString());
            printLine(QStringLiteral("错误URL: ") + url);
            printLine(QStringLiteral("加载完成: ") + url);
            break;
        default:
            printLine(QStringLiteral("加载完成: ") + url);
            break;
        }
    });
    connect(page, &QWebEnginePage::renderProcessTerminated, this, &WebGameWidget::onRenderProcessTerminated);
    // The focus proxy (the render widget) appears with the first page.
    connect(page, &QWebEnginePage::loadStarted, view_, [this] {
        if (QWidget* proxy = view_->focusProxy()) {
            if (!proxy->property("zoomBlocked").toBool()) {
                proxy->installEventFilter(new ZoomBlocker(proxy));
                proxy->setProperty("zoomBlocked", true);
            }
        }
    });

    // The loading page fills the view while the server starts.
    page->setHtml(loadingPage());
    view_->show();
    // Keys (the arrow keys of several games) belong to the page, also after a card.
    setFocusAfterOverlay(view_);
    view_->setFocus(Qt::OtherFocusReason);

    auto* help = WidgetOnTapExtensions::click(new HelpIcon, [this] { showTutorial(); });
    helpButton_ = WidgetOnTapExtensions::circleBackground(help);
    helpButton_->setObjectName(QStringLiteral("helpButton"));
    helpButton_->setToolTip(QStringLiteral("训练说明"));
    leftBar_ = new LeftBar(helpButton_, this);
    // Nothing in the bar takes focus, so clicking it does not take the arrow keys away from the
    // page.
    for (QWidget* child : leftBar_->findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);
    leftBar_->show();
    // Now places the view over the whole screen and raises the bar above it.
    layOut();

    logInitialState();
    loadWebGame();
}

void WebGameWidget::logInitialState()
{
    printLine(QStringLiteral("WebView初始设置: ") + settingsText(view_->page()->settings(), view_->page()->profile()));
    printLine(QStringLiteral("WebView初始URL: ") + shownUrl(view_->url()));
    printLine(QStringLiteral("WebView初始标题: ") + view_->title());
}

void WebGameWidget::showTutorial()
{
    auto* card = new OverlayMessage({
        .title = QStringLiteral("训练说明"),
        .message = instructions_,
        .actions = {{.onTap = [this] { overlay().clear(); }, .text = QStringLiteral("好的")}},
    });
    overlay().setValue(card);
    // Raises the overlay slot above the view and the bar.
    layOut();
}

void WebGameWidget::loadWebGame()
{
    // No page can be loaded before createWebView.
    if (!view_)
        return;
    printLine(QStringLiteral("原始游戏路径: ") + gamePath_);
    // "game", "game/" and "game/index.html" all give "assets/web_games/game/index.html".
    const QString assetPath = startPageAssetPath(gamePath_);
    printLine(QStringLiteral("处理后完整路径: ") + assetPath);

    const std::optional<QString> html = AssetBundle::text(assetPath);
    // A missing or unreadable start page ends here: no server is asked for.
    if (!html) {
        const QString error = QStringLiteral("游戏文件不存在或无法读取: ") + assetPath;
        printLine(QStringLiteral("加载Web游戏失败: ") + error);
        showErrorPage(error, assetPath);
        return;
    }
    printLine(QStringLiteral("HTML内容长度: %1").arg(html->size()));

    printLine(QStringLiteral("尝试本地HTTP服务器加载"));
    std::weak_ptr<int> alive = guard();
    // The page text is copied into the callback, since the port may only arrive after this method
    // has returned.
    startLocalHttpServer(this, [this, alive, text = *html, assetPath](int port) {
        if (alive.expired())
            return;
        // A port of 0 or below means no server; the page read above is then loaded from memory
        // instead.
        if (port < 1) {
            loadFallback(text, assetPath);
            return;
        }
        loadFromServer(port, text, assetPath);
    });
}

void WebGameWidget::loadFromServer(int port, const QString& html, const QString& assetPath)
{
    const QString urlPath = startPageUrlPath(gamePath_);
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/web_games/").arg(port) + urlPath);
    if (!url.isValid()) {
        printLine(QStringLiteral("本地HTTP服务器加载失败: ") + url.errorString());
        // The already-read page is reused, so the asset is not read twice.
        loadFallback(html, assetPath);
        return;
    }
    printLine(QStringLiteral("=== URL构造详情 ==="));
    printLine(QStringLiteral("原始游戏路径: ") + gamePath_);
    printLine(QStringLiteral("标准化路径: ") + urlPath);
    printLine(QStringLiteral("完整游戏URL: ") + url.toString());
    view_->load(url);
    printLine(QStringLiteral("本地HTTP服务器加载请求已发送"));
}

void WebGameWidget::loadFallback(const QString& html, const QString& assetPath)
{
    printLine(QStringLiteral("⚠️ HTTP服务器加载失败，切换到增强data加载模式"));
    printLine(QStringLiteral("🎯 应用成功配置到本地Cocos游戏"));
    // This changes the agent of the shared profile, not only of this page.
    view_->page()->profile()->setHttpUserAgent(QString::fromLatin1(kFallbackUserAgent));
    printLine(QStringLiteral("🎮 使用直接优化的data加载方式"));
    const QString page = fallbackPageText(html);
    printLine(QStringLiteral("🎮 准备加载优化HTML，长度: %1").arg(page.size()));
    // The base is the game's own folder in the game scheme, so the page finds
    // its relative files there (and nowhere on the network).
    const QUrl base = gameSchemeUrl(startPageUrlPath(gamePath_));
    // setHtml goes through a data: URL, which the engine caps at 2 MB.
    constexpr qsizetype kMaxInMemoryPage = 2 * 1024 * 1024 - 64 * 1024;
    // The size is measured as the data URL will carry it: every byte outside letters, digits and
    // "-._~" becomes three, so a page of 1 MB of markup or Chinese text can pass the limit
    // (2,031,616 bytes, 2 MB less a 64 KB margin).
    if (page.toUtf8().toPercentEncoding().size() > kMaxInMemoryPage) {
        const QString error = QStringLiteral("页面过大，无法从内存加载");
        printLine(QStringLiteral("加载Web游戏失败: ") + error);
        showErrorPage(error, assetPath);
        return;
    }
    view_->setHtml(page, base);
    printLine(QStringLiteral("✅ 优化加载请求已发送"));
    printLine(QStringLiteral("✅ 本地游戏加载请求已发送"));
    std::weak_ptr<int> alive = guard();
    QTimer::singleShot(kStatusProbeDelayMs, this, [this, alive] {
        if (!alive.expired())
            probeStatus();
    });
    // Only the first call of a screen schedules the restyle script.
    configureWindowsWebView();
}

void WebGameWidget::showErrorPage(const QString& error, const QString& assetPath)
{
    // The error page has no base URL, so it needs no files of the game.
    view_->setHtml(errorPage(error, assetPath));
}

void WebGameWidget::onRenderProcessTerminated(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode)
{
    // A normal exit, such as closing the page, is not an error.
    if (status == QWebEnginePage::NormalTerminationStatus)
        return;
    // Any status other than crashed or killed (an abnormal exit) reads as 异常退出.
    const char* cause = status == QWebEnginePage::CrashedTerminationStatus ? "崩溃"
        : status == QWebEnginePage::KilledTerminationStatus                ? "被终止"
                                                                           : "异常退出";
    // A crash with exit code 11 gives "网页进程崩溃 (退出码 11)".
    const QString error = QStringLiteral("网页进程%1 (退出码 %2)").arg(QString::fromUtf8(cause)).arg(exitCode);
    printLine(QStringLiteral("加载Web游戏失败: ") + error);
    // A renderer that cannot run the error page either would only fail again.
    if (rendererErrorShown_)
        return;
    // Never cleared, so a screen shows at most one renderer error page.
    rendererErrorShown_ = true;
    // The engine starts a new renderer for the next load, outside of its own report.
    std::weak_ptr<int> alive = guard();
    QTimer::singleShot(0, this, [this, alive, error] {
        if (!alive.expired())
            showErrorPage(error, startPageAssetPath(gamePath_));
    });
}

void WebGameWidget::probeStatus()
{
    printLine(QStringLiteral("🎯 2秒后当前URL: ") + view_->url().toString());
    printLine(QStringLiteral("📄 页面标题: ") + view_->title());
    std::weak_ptr<int> alive = guard();
    view_->page()->runJavaScript(statusProbeScript(), [this, alive](const QVariant& status) {
        if (alive.expired())
            return;
        printLine(QStringLiteral("🎮 本地游戏状态: ") + resultText(status));
        // The debug script runs only after the status script has answered, so the two log lines
        // always come in this order.
        view_->page()->runJavaScript(debugProbeScript(), [alive](const QVariant& debug) {
            if (alive.expired())
                return;
            printLine(QStringLiteral("📋 调试信息: ") + resultText(debug));
        });
    });
}

void WebGameWidget::configureWindowsWebView()
{
    if (!view_ || windowsConfigured_)
        return;
    // Set before the timers, so a second call while they wait does not queue another restyle.
    windowsConfigured_ = true;
    printLine(QStringLiteral("开始Windows平台配置"));
    std::weak_ptr<int> alive = guard();
    QTimer::singleShot(kRestyleFirstDelayMs, this, [this, alive] {
        if (alive.expired())
            return;
        QTimer::singleShot(kRestyleSecondDelayMs, this, [this, alive] {
            if (alive.expired())
                return;
            view_->page()->runJavaScript(restyleScript(), [alive](const QVariant&) {
                if (!alive.expired())
                    printLine(QStringLiteral("Windows WebView配置完成"));
            });
        });
    });
}

void WebGameWidget::showEvent(QShowEvent* event)
{
    BaseGameState::showEvent(event);
    if (tutorialScheduled_)
        return;
    // Only the first show of this widget schedules the card; showing it again after a hide does
    // not.
    tutorialScheduled_ = true;
    // After the first frame has been painted.
    QTimer::singleShot(0, this, [this] { showTutorial(); });
}

void WebGameWidget::resizeEvent(QResizeEvent* event)
{
    BaseGameState::resizeEvent(event);
    layOut();
}

void WebGameWidget::layOut()
{
    if (spinner_) {
        const QSize size = spinner_->sizeHint();
        // Centres the spinner: in an 800×600 screen, rect().center() is (399, 299), so a 36×36
        // hint would place it at (381, 281).
        spinner_->setGeometry(QRect(QPoint(0, 0), size).translated(rect().center() - QPoint(size.width() / 2, size.height() / 2)));
        spinner_->show();
        spinner_->raise();
    }
    if (view_)
        view_->setGeometry(rect());
    if (leftBar_)
        leftBar_->raise();
    // The overlay slot stays the top layer; with no card it is hidden.
    overlayWidget()->raise();
}

} // namespace web_game
