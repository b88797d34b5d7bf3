/*
 * Decodes each packaged picture path once per run into a process-wide table, and counts the
 * decodes. Later calls for a path return the stored image or the stored failure.
 */
#include "games/kit/picture_store.h"

#include "common/utils/asset_bundle.h"

#include <QHash>

namespace {

int decodes = 0;

} // namespace

StoredPicture storedPicture(const QString& path)
{
    static QHash<QString, StoredPicture> pictures;
    auto found = pictures.find(path);
    if (found == pictures.end()) {
        ++decodes;
        AssetBundle::DecodedImage decoded = AssetBundle::image(path);
        // A null image is left as it is; any other is stored as premultiplied ARGB, whatever
        // format it was decoded in.
        if (!decoded.image.isNull() && decoded.image.format() != QImage::Format_ARGB32_Premultiplied)
            decoded.image = decoded.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // A null image that comes with no error still gets a reason, so a stored failure never has
        // an empty error.
        found = pictures.insert(path, {decoded.image, decoded.error.isEmpty() && decoded.image.isNull()
                                                          ? QStringLiteral("no picture")
                                                          : decoded.error});
    }
    return *found;
}

int storedPictureDecodes() { return decodes; }

