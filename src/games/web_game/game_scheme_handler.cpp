/*
 * Builds base URLs of the game scheme and answers their requests from the packaged files. Only GET
 * requests to the scheme's own host are answered. Files are found through ServedFiles and sent
 * unchanged with the type from getContentType.
 */
#include "games/web_game/game_scheme_handler.h"

#include "common/log.h"
#include "common/utils/asset_bundle.h"
#include "games/web_game/content_type.h"

#include <QBuffer>
#include <QWebEngineUrlRequestJob>

namespace web_game {

QUrl gameSchemeUrl(const QString& urlPath)
{
    QUrl url;
    url.setScheme(QString::fromLatin1(kGameScheme));
    url.setHost(QString::fromLatin1(kGameSchemeHost));
    // Example: urlPath "a/index.html" becomes a URL on host "games" whose path is the request
    // prefix followed by "a/index.html".
    url.setPath(QLatin1String(ServedFiles::kRequestPrefix) + urlPath);
    return url;
}

GameSchemeHandler::GameSchemeHandler(QObject* parent)
    : QWebEngineUrlSchemeHandler(parent), files_(ServedFiles::scan())
{
}

void GameSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job)
{
    const QUrl url = job->requestUrl();
    // Any method other than GET, and any other host, is refused before a file lookup.
    if (job->requestMethod() != "GET" || url.host() != QLatin1String(kGameSchemeHost)) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    // The path stays percent-encoded as requested, so assetPathFor sees it in the same form the
    // loopback server does.
    const std::optional<QString> assetPath = files_.assetPathFor(url.path(QUrl::FullyEncoded));
    const std::optional<QByteArray> bytes = assetPath ? AssetBundle::bytes(*assetPath) : std::nullopt;
    if (!bytes) {
        printLine(QStringLiteral("❌ 资源加载失败: ") + url.toString(QUrl::FullyEncoded));
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // The buffer's parent is the job, so it is freed together with the job.
    auto* body = new QBuffer(job);
    body->setData(*bytes);
    job->reply(getContentType(*assetPath), body);
}

} // namespace web_game
