#pragma once

#include <QImage>
#include <QString>

namespace merge_view {

// A packaged picture (a shallow copy), decoded once per run and kept: the screens of the family
// make their sprites again for every round, and a decode per sprite would cost
// a frame. A failure is kept too (null image, with the reason), so it is
// reported once and not tried again.
struct StoredPicture {
    QImage image;
    QString error;
};

StoredPicture storedPicture(const QString& path);
// How many pictures were decoded so far in this run.
int storedPictureDecodes();

} // namespace merge_view
