/*
 * Answers each request to the loopback game server. handleRequest logs the request, builds a
 * responder and passes it to answer. answer sends paths under the request prefix to answerGameFile
 * and every other path to the status page; any std::exception thrown on the way becomes a 500 with
 * the plain error body. answerGameFile resolves the path through the ServedFiles list, reads the
 * bytes from the asset bundle, and rewrites an index.html start page before sending it. The only
 * state used is files_ and port_, both set before serving begins.
 */
#include "games/web_game/local_game_server.h"

#include "common/log.h"
#include "common/utils/asset_bundle.h"
#include "games/web_game/content_type.h"
#include "games/web_game/host_pages.h"
#include "games/web_game/page_rewriter.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QStringDecoder>
#include <QTcpSocket>

#include <exception>

namespace web_game {
namespace {

using Status = QHttpServerResponder::StatusCode;

const QByteArray contentTypeHeader = QByteArrayLiteral("content-type");
const QByteArray htmlType = QByteArrayLiteral("text/html; charset=utf-8");

QString methodName(QHttpServerRequest::Method method)
{
    // valueToKey gives null for a value the enum does not list, which is logged as UNKNOWN;
    // otherwise the key is upper-cased, so Get is logged as GET.
    const char* key = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(method));
    return key ? QString::fromLatin1(key).toUpper() : QStringLiteral("UNKNOWN");
}

// The path as the client wrote it, percent escapes kept, so that log lines
// never carry control characters from a request.
QString encodedPath(const QHttpServerRequest& request)
{
    // FullyEncoded keeps escapes as sent, e.g. "/web_games/a%20b.js" stays so;
    // ServedFiles::assetPathFor does the one decoding step itself.
    return request.url().path(QUrl::FullyEncoded);
}

void logRequest(const QHttpServerRequest& request, const QTcpSocket* socket)
{
    printLine(QStringLiteral("=== HTTP服务器收到请求 ==="));
    printLine(QStringLiteral("请求方法: ") + methodName(request.method()));
    printLine(QStringLiteral("请求URI: ") + request.url().toString(QUrl::FullyEncoded));
    printLine(QStringLiteral("请求路径: ") + encodedPath(request));
    const QHostAddress address = request.remoteAddress();
    printLine(QStringLiteral("客户端地址: ") + (address.isNull() ? QStringLiteral("null") : address.toString()));
    printLine(QStringLiteral("客户端端口: ")
              + (socket ? QString::number(socket->peerPort()) : QStringLiteral("null")));
}

// Strict UTF-8: a page that is not valid UTF-8 is served as it was read
// rather than with replacement characters.
std::optional<QString> decodeUtf8(const QByteArray& bytes)
{
    // One decoder reads the whole buffer, so hasError reports an invalid sequence anywhere in it.
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

LocalGameServer::LocalGameServer(ServedFiles files, QObject* parent)
    : QAbstractHttpServer(parent), files_(std::move(files))
{
}

bool LocalGameServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    // The request is logged before anything can throw, so even a failing request appears in the
    // log.
    logRequest(request, socket);
    QHttpServerResponder responder = makeResponder(request, socket);
    try {
        answer(request, responder);
    } catch (const std::exception& error) {
        printLine(QStringLiteral("请求处理错误: ") + QString::fromLocal8Bit(error.what()));
        responder.write(internalErrorBody(), QHttpServerResponder::HeaderList{}, Status::InternalServerError);
    }
    // Returning true tells QAbstractHttpServer that the request was taken, including after an
    // exception.
    return true;
}

void LocalGameServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    // Every request is handled above; nothing is ever left unanswered.
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.write(internalErrorBody(), QHttpServerResponder::HeaderList{}, Status::InternalServerError);
}

void LocalGameServer::answer(const QHttpServerRequest& request, QHttpServerResponder& responder)
{
    const QString path = encodedPath(request);
    printLine(QStringLiteral("收到请求: ") + path);
    if (path.startsWith(QLatin1String(ServedFiles::kRequestPrefix))) {
        answerGameFile(path, responder);
        return;
    }
    // Any path outside the prefix, "/" included, gets the status page with status 200; the startup
    // self-test fetches "/" and counts on this.
    responder.write(serverStatusPage(port_), {{contentTypeHeader, htmlType}});
}

void LocalGameServer::answerGameFile(const QString& requestPath, QHttpServerResponder& responder)
{
    // Built from the still-encoded request path, so the log and the 404 page show what was asked
    // for and never a disk location.
    const QString shownPath = QStringLiteral("assets") + requestPath;
    const std::optional<QString> assetPath = files_.assetPathFor(requestPath);
    // Only a listed file whose bundle path ends in index.html is treated as a start page and
    // rewritten.
    const bool pageRequest = assetPath && assetPath->endsWith(QLatin1String("index.html"));
    printLine(pageRequest ? QStringLiteral("🎮 === 收到游戏HTML请求 ===")
                          : QStringLiteral("=== 收到web_games资源请求 ==="));
    printLine(QStringLiteral("请求路径: ") + requestPath);
    printLine(QStringLiteral("对应资产路径: ") + (assetPath ? *assetPath : shownPath));

    // With no asset path the read is skipped; the error text then tells the two 404 cases apart:
    // not in the list, or listed but unreadable.
    const std::optional<QByteArray> bytes = assetPath ? AssetBundle::bytes(*assetPath) : std::nullopt;
    if (!bytes) {
        const QString error = assetPath ? QStringLiteral("资源无法读取") : QStringLiteral("资源不在游戏目录中");
        printLine(QStringLiteral("❌ 资源加载失败: ") + shownPath);
        printLine(QStringLiteral("错误详情: ") + error);
        responder.write(notFoundPage(shownPath, error), {{contentTypeHeader, htmlType}}, Status::NotFound);
        return;
    }
    const QByteArray contentType = getContentType(*assetPath);
    printLine(QStringLiteral("✅ 资源加载成功，大小: %1 字节").arg(bytes->size()));
    printLine(QStringLiteral("Content-Type: ") + QString::fromLatin1(contentType));

    if (pageRequest) {
        if (const std::optional<QString> page = decodeUtf8(*bytes)) {
            // optimizeHtmlForWindows runs first, so the bridge script is inserted after the
            // full-screen style block before "</head>"; the result always goes out as UTF-8 HTML.
            const QByteArray rewritten = injectHostviewInterface(optimizeHtmlForWindows(*page)).toUtf8();
            responder.write(rewritten, {{contentTypeHeader, htmlType}});
            printLine(QStringLiteral("✨ HTML已经过注入优化处理"));
        } else {
            printLine(QStringLiteral("HTML优化失败，回退到原始输出: 页面不是有效的UTF-8文本"));
            // A start page that is not valid UTF-8 goes out byte for byte with getContentType's
            // type and without the page bridge.
            responder.write(*bytes, {{contentTypeHeader, contentType}});
        }
    } else {
        responder.write(*bytes, {{contentTypeHeader, contentType}});
    }
    printLine(QStringLiteral("📤 响应已发送"));
}

} // namespace web_game
