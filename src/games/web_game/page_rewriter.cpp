/*
 * Rewrites a start page as text through string search: each step replaces at, or inserts before,
 * the first occurrence of a marker, and does nothing when the marker is absent. Served and
 * fallback pages both end with injectHostviewInterface. The order of the calls decides the order
 * of the blocks that land before "</head>".
 */
#include "games/web_game/page_rewriter.h"

#include "common/log.h"
#include "games/web_game/bridge_scripts.h"

namespace web_game {
namespace {

void replaceFirst(QString& text, const QString& marker, const QString& replacement)
{
    // Exact, case-sensitive match: a page that writes "</HEAD>" gets no insertion.
    const qsizetype at = text.indexOf(marker);
    if (at >= 0)
        text.replace(at, marker.size(), replacement);
}

void insertBeforeFirst(QString& text, const QString& marker, const QString& insertion)
{
    const qsizetype at = text.indexOf(marker);
    if (at >= 0)
        text.insert(at, insertion);
}

const QString headEnd = QStringLiteral("</head>");
const QString bodyEnd = QStringLiteral("</body>");

} // namespace

QString optimizeHtmlForWindows(QString html)
{
    // The tag must match kGameBuildViewportTag character for character; any other spelling keeps
    // the page's own viewport.
    replaceFirst(html, QString::fromUtf8(kGameBuildViewportTag), QString::fromUtf8(kHostViewportTag));
    insertBeforeFirst(html, headEnd, fullScreenStyleBlock());
    printLine(QStringLiteral("HTML已为Windows平台局部优化"));
    return html;
}

QString injectHostviewInterface(QString html)
{
    insertBeforeFirst(html, headEnd, pageBridgeScript());
    return html;
}

QString rewriteForFallbackLoad(QString html)
{
    // The style goes in first, so the bridge script inserted afterwards sits between it and
    // "</head>".
    insertBeforeFirst(html, headEnd, fallbackStyleBlock());
    insertBeforeFirst(html, bodyEnd, displayScript());
    return injectHostviewInterface(std::move(html));
}

} // namespace web_game
