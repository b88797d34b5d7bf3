/*
 * Builds the allow-list of files the game server may send and maps request paths onto it. scan
 * walks the games folder once, keeps each file whose real target stays inside it, and records it
 * under its bundle path. assetPathFor decodes a request path and answers only with an exact entry
 * of that set.
 */
#include "games/web_game/served_files.h"

#include "common/utils/asset_bundle.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QUrl>

namespace web_game {
namespace {
const QString bundleFolder = QStringLiteral("assets/web_games");
}

ServedFiles ServedFiles::scan()
{
    ServedFiles served;
    const QDir bundle(AssetBundle::root());
    // Empty when the folder does not exist; the list then stays empty and every game request gets
    // a 404.
    const QString folder = QFileInfo(bundle.filePath(bundleFolder)).canonicalFilePath();
    if (folder.isEmpty())
        return served;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // A link that leads out of the games folder is not part of it.
        const QString target = it.fileInfo().canonicalFilePath();
        // The added slash keeps a sibling folder such as "web_games_old" from passing the prefix
        // test.
        if (!target.startsWith(folder + u'/'))
            continue;
        // The listed name comes from where the entry sits in the folder, not from its link target.
        const QString path = bundleFolder + u'/' + QDir(folder).relativeFilePath(it.filePath());
        if (AssetBundle::isSafeRelativePath(path))
            served.files_.insert(path);
    }
    return served;
}

std::optional<QString> ServedFiles::assetPathFor(const QString& requestPath) const
{
    // Decoded only once: "%252e" becomes "%2e", not ".", and then fails the exact match against
    // the list.
    const QString decoded = QUrl::fromPercentEncoding(requestPath.toUtf8());
    if (!decoded.startsWith(QLatin1String(kRequestPrefix)))
        return std::nullopt;
    const QString path = QStringLiteral("assets") + decoded;
    // The decoded path must also pass the bundle's own path check before the set lookup.
    if (!AssetBundle::isSafeRelativePath(path) || !files_.contains(path))
        return std::nullopt;
    return path;
}

} // namespace web_game
