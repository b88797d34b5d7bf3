/*
 * Builds the in-memory start page from the fallback rewrite of the original page. The
 * error-capture script, wrapped in a script tag, goes right after the opening body tag when one
 * exists.
 */
#include "games/web_game/fallback_page.h"

#include "games/web_game/bridge_scripts.h"
#include "games/web_game/page_rewriter.h"

#include <QRegularExpression>

namespace web_game {

QString fallbackPageText(const QString& startPage)
{
    QString html = rewriteForFallbackLoad(startPage);
    const QString capture = QStringLiteral("<script>\n") + errorCaptureScript() + QStringLiteral("</script>\n");
    // Matches "<body>" or "<BODY class=...>", but not "<bodyx>". Only the first match is used.
    static const QRegularExpression bodyOpen(QStringLiteral("<body(\\s[^>]*)?>"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = bodyOpen.match(html);
    if (match.hasMatch()) {
        html.insert(match.capturedEnd(), QStringLiteral("\n") + capture);
        return html;
    }
    // Unlike the regex above, this search is case-sensitive, so "</BODY>" is not found and the
    // script goes at the end of the text.
    const qsizetype bodyEnd = html.indexOf(QLatin1String("</body>"));
    if (bodyEnd >= 0)
        html.insert(bodyEnd, capture);
    else
        html += capture;
    return html;
}

} // namespace web_game
