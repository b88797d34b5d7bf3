/*
 * Builds the fixed HTML documents that the host shows in its web view or returns from the loopback
 * server: a spinner page, an error page, a status page, a 404 body and a plain error text. The
 * view pages stay QString, while the server bodies come back as UTF-8 bytes ready to write.
 */
#include "games/web_game/host_pages.h"

namespace web_game {

QString loadingPage()
{
    return QStringLiteral(R"(<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1.0">
<title>Loading...</title>
<style>
* { margin: 0; padding: 0; box-sizing: border-box; }
html, body { width: 100%; height: 100%; overflow: hidden; background: #000000; }
#gameContainer { width: 100vw; height: 100vh; display: flex; flex-direction: column; justify-content: center; align-items: center; background: #000000; }
.loading-text { color: #ffffff; font-size: 20px; font-family: Arial, sans-serif; text-align: center; margin-bottom: 20px; }
.loading-spinner { width: 40px; height: 40px; border: 4px solid #333; border-top: 4px solid #fff; border-radius: 50%; animation: spin 1s linear infinite; }
@keyframes spin { 0% { transform: rotate(0deg); } 100% { transform: rotate(360deg); } }
</style>
</head>
<body>
<div id="gameContainer">
<div class="loading-spinner"></div>
<p class="loading-text">正在加载游戏...</p>
</div>
</body>
</html>
)");
}

QString errorPage(const QString& error, const QString& assetPath)
{
    // Both placeholders are filled in one arg() call, so a "%2" inside the escaped error text is
    // taken as plain text and is not replaced by the path.
    return QStringLiteral(R"(<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<title>加载失败</title>
</head>
<body>
<div style="display:flex;justify-content:center;align-items:center;height:100vh;flex-direction:column">
<h2>游戏加载失败</h2>
<p>错误信息: %1</p>
<p>尝试路径: %2</p>
</div>
</body>
</html>
)")
        .arg(error.toHtmlEscaped(), assetPath.toHtmlEscaped());
}

QByteArray serverStatusPage(int port)
{
    // The port is a number, so unlike the other pages nothing here needs escaping.
    return QStringLiteral("<h1>本地游戏服务器</h1><p>服务器运行正常，端口: %1</p>").arg(port).toUtf8();
}

QByteArray notFoundPage(const QString& assetPath, const QString& error)
{
    return QStringLiteral("<h1>404 Not Found</h1><p>资源未找到: %1</p><p>错误: %2</p>")
        .arg(assetPath.toHtmlEscaped(), error.toHtmlEscaped())
        .toUtf8();
}

// Plain text with no markup; the server writes it with an empty header list.
QByteArray internalErrorBody() { return QStringLiteral("服务器内部错误").toUtf8(); }

} // namespace web_game
