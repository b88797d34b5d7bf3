/*
 * Resolves bundle paths against a root folder, the executable's folder unless a test override is
 * set, and reads files as bytes, UTF-8 text or decoded images. Every reader goes through filePath,
 * which checks the path with isSafeRelativePath and then requires a regular file, so bytes, text
 * and image fail the same way on a refused or absent path.
 */
#include "common/utils/asset_bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QBuffer>

namespace {
QString& rootOverride()
{
    // An empty value means no override is set.
    static QString folder;
    return folder;
}
} // namespace

namespace AssetBundle {

QString root()
{
    if (!rootOverride().isEmpty())
        return rootOverride();
    return QCoreApplication::applicationDirPath();
}

void setRootForTesting(const QString& folder) { rootOverride() = folder; }

bool isSafeRelativePath(const QString& path)
{
    // Backslashes are refused outright, so "..\x" never reaches the segment check below.
    if (path.isEmpty() || path.contains(QChar(u'\0')) || path.contains(u'\\'))
        return false;
    if (path.startsWith(u'/') || QDir::isAbsolutePath(path))
        return false;
    const auto segments = path.split(u'/');
    for (const QString& segment : segments) {
        if (segment == QLatin1String(".."))
            return false;
    }
    return true;
}

std::optional<QString> filePath(const QString& path)
{
    if (!isSafeRelativePath(path))
        return std::nullopt;
    const QString full = QDir(root()).filePath(path);
    // isFile excludes folders, so a path that names a directory counts as absent.
    if (!QFileInfo(full).isFile())
        return std::nullopt;
    return full;
}

bool exists(const QString& path) { return filePath(path).has_value(); }

std::optional<QByteArray> bytes(const QString& path)
{
    const auto full = filePath(path);
    if (!full)
        return std::nullopt;
    QFile file(*full);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<QString> text(const QString& path)
{
    const auto data = bytes(path);
    if (!data)
        return std::nullopt;
    return QString::fromUtf8(*data);
}

DecodedImage image(const QString& path)
{
    const auto data = bytes(path);
    if (!data)
        return {QImage(), QStringLiteral("asset not found: %1").arg(path)};
    QBuffer buffer;
    buffer.setData(*data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage decoded = reader.read();
    if (decoded.isNull())
        return {QImage(), QStringLiteral("cannot decode %1: %2").arg(path, reader.errorString())};
    // Decoded images are converted to premultiplied ARGB whatever the file's own format.
    return {decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied), QString()};
}

} // namespace AssetBundle
