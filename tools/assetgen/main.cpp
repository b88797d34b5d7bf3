/*
 * Gathers generator functions into one process-wide list, then main runs each in registration
 * order against a single AssetSink rooted at the path given on the command line. AssetSink joins
 * each relative path onto that root, creates missing directories, writes the image or bytes and
 * counts successes and failures; the exit status is 0 only when no write failed.
 */
#include "asset_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <utility>
#include <vector>

namespace {
// Built on first call, so a registration made from another file's static initializer still finds a
// constructed vector.
std::vector<std::pair<const char*, AssetFamily>>& families()
{
    static std::vector<std::pair<const char*, AssetFamily>> all;
    return all;
}
} // namespace

// The name pointer is stored as given and must outlive main; nothing rejects a duplicate.
bool registerAssetFamily(const char* name, AssetFamily family)
{
    families().emplace_back(name, family);
    return true;
}

QString AssetSink::prepare(const QString& path)
{
    const QString full = QDir(root_).filePath(path);
    // The result is ignored: a directory that cannot be made shows up as a failed write.
    QDir().mkpath(QFileInfo(full).absolutePath());
    return full;
}

void AssetSink::writeImage(const QString& path, const QImage& image, int quality)
{
    const QString full = prepare(path);
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (image.save(full, format.constData(), quality)) {
        ++written_;
    } else {
        ++failures_;
        std::fprintf(stderr, "assetgen: cannot write %s\n", qPrintable(path));
    }
}

void AssetSink::writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(prepare(path));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()) {
        ++written_;
    } else {
        ++failures_;
        std::fprintf(stderr, "assetgen: cannot write %s\n", qPrintable(path));
    }
}

void AssetSink::copyData(const QString& dataPath, const QString& path)
{
    QFile source(QDir(QStringLiteral(ZEVU_ASSETGEN_DATA)).filePath(dataPath));
    if (!source.open(QIODevice::ReadOnly)) {
        ++failures_;
        std::fprintf(stderr, "assetgen: missing source %s\n", qPrintable(dataPath));
        return;
    }
    writeBytes(path, source.readAll());
}

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zevu_assetgen <bundle root>\n");
        return 2;
    }
    AssetSink sink(QString::fromLocal8Bit(argv[1]));
    for (const auto& [name, family] : families())
        family(sink);
    std::printf("assetgen: %d files written\n", sink.written());
    return sink.failures() == 0 ? 0 : 1;
}
