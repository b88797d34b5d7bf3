#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

// The application's packaged files, addressed by their bundle path such as
// "assets/img_bg.webp". The bundle is the folder that holds "assets/" beside
// the executable. Paths that are absolute or climb out of the bundle ("..")
// are refused, so a path taken from outside input can never reach other files.
namespace AssetBundle {

// The folder that holds "assets/".
QString root();
// For tests and tools: use another folder as the bundle root; empty restores the default.
void setRootForTesting(const QString& folder);

// The absolute file path of a packaged file, or nothing when the path is refused or absent.
std::optional<QString> filePath(const QString& path);
bool exists(const QString& path);

std::optional<QByteArray> bytes(const QString& path);
std::optional<QString> text(const QString& path);

struct DecodedImage {
    QImage image;   // premultiplied ARGB; null on failure
    QString error;  // why decoding failed; empty on success
};
// Reads and decodes the first frame of a packaged picture.
DecodedImage image(const QString& path);

// True when `path` is a relative path whose segments stay inside the bundle.
bool isSafeRelativePath(const QString& path);

} // namespace AssetBundle
