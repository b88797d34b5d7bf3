#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Where a family of generated assets is written: paths are bundle paths such as
// "assets/img_bg.webp", relative to the bundle root.
class AssetSink {
public:
    explicit AssetSink(QString root) : root_(std::move(root)) {}

    // The format follows the path's ending (webp, png, jpg).
    void writeImage(const QString& path, const QImage& image, int quality = 90);
    void writeBytes(const QString& path, const QByteArray& bytes);
    // Copies a file from the generator's data folder (hand-written sources such as web pages).
    void copyData(const QString& dataPath, const QString& path);

    int written() const { return written_; }
    int failures() const { return failures_; }

private:
    QString prepare(const QString& path);
    QString root_;
    int written_ = 0;
    int failures_ = 0;
};

using AssetFamily = void (*)(AssetSink&);

// Families register themselves from their own source file.
bool registerAssetFamily(const char* name, AssetFamily family);

#define ZEVU_ASSET_FAMILY(name, function) \
    static const bool zevuAssetFamily_##function = registerAssetFamily(name, &function)
