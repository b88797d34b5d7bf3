#pragma once

#include <QImage>
#include <QString>

// A packaged picture (a shallow copy), decoded once per run and kept: game
// screens make their sprites again for every round, and a decode per sprite
// would cost a frame. A failure is kept too (null image, with the reason), so it is
// reported once and not tried again.
struct StoredPicture {
    QImage image;
    QString error;
};

StoredPicture storedPicture(const QString& path);
// How many pictures were decoded so far in this run.
int storedPictureDecodes();

