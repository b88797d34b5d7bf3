/*
 * Logs what a web game reports through its named handlers. callHandler checks the name against
 * names(), writes one line built by logLine and answers true. logLine takes a per-event prefix
 * from ownPrefixes for six names and a generic fallback prefix for the rest. Every text that comes
 * from the page passes through capped first.
 */
#include "games/web_game/page_handlers.h"

#include "common/log.h"

#include <QHash>

namespace web_game {
namespace {

QString capped(const QString& text)
{
    // E.g. a 5000-character text becomes its first 2000 characters plus a note giving the total of
    // 5000.
    if (text.size() <= PageHandlers::kMaxLoggedArguments)
        return text;
    return text.left(PageHandlers::kMaxLoggedArguments)
        + QStringLiteral("…(共%1字符)").arg(text.size());
}

const QHash<QString, QString>& ownPrefixes()
{
    // Six of the thirteen handler names have their own prefix; the other seven get the fallback
    // line in logLine.
    static const QHash<QString, QString> prefixes{
        {QStringLiteral("gameStart"), QStringLiteral("🎉 Hostview收到游戏事件: gameStart, 数据: ")},
        {QStringLiteral("gameSuccess"), QStringLiteral("🎉 Hostview收到游戏事件: gameSuccess, 数据: ")},
        {QStringLiteral("gameFail"), QStringLiteral("🎮 Hostview收到游戏事件: gameFail, 数据: ")},
        {QStringLiteral("gameQuit"), QStringLiteral("🚪 Hostview收到游戏事件: gameQuit, 数据: ")},
        {QStringLiteral("gameComplete"), QStringLiteral("🏆 Hostview收到游戏事件: gameComplete, 数据: ")},
        {QStringLiteral("reward"), QStringLiteral("💰 Hostview收到游戏事件: reward, 数据: ")},
    };
    return prefixes;
}

} // namespace

const QStringList& PageHandlers::names()
{
    static const QStringList list{
        QStringLiteral("gameStart"),     QStringLiteral("gameSuccess"),   QStringLiteral("gameFail"),
        QStringLiteral("gameQuit"),      QStringLiteral("gameComplete"),  QStringLiteral("reward"),
        QStringLiteral("gameOver"),      QStringLiteral("gameEnd"),       QStringLiteral("levelComplete"),
        QStringLiteral("levelSuccess"),  QStringLiteral("levelFail"),     QStringLiteral("gameClose"),
        QStringLiteral("updateScore"),
    };
    return list;
}

QString PageHandlers::logLine(const QString& name, const QString& arguments)
{
    const auto own = ownPrefixes().constFind(name);
    if (own != ownPrefixes().constEnd())
        return *own + capped(arguments);
    return QStringLiteral("🛡️ Hostview收到后备防御事件: ") + name + QStringLiteral(", 数据: ") + capped(arguments);
}

QVariant PageHandlers::callHandler(const QString& name, const QString& arguments)
{
    if (!names().contains(name)) {
        // The name is capped too, since the page chooses it freely; the null QVariant becomes the
        // page's failed answer.
        logger().d(QStringLiteral("page called an unknown handler: ") + capped(name));
        return QVariant();
    }
    printLine(logLine(name, arguments));
    // This true goes back to the page as the answer of every known handler.
    return true;
}

void PageHandlers::postMessage(const QString& message)
{
    // Debug level only, capped like the handler arguments.
    logger().d(QStringLiteral("page message: ") + capped(message));
}

} // namespace web_game
