#pragma once

#include "engine/rendering/paint.h"

#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

namespace simultaneously_view {

// How a picture meets its box: fitted (aspect kept, centred) or stretched to fill it.
enum class PictureFit { contain, stretch };

// One picture of a component. The file is decoded once per path for the whole
// run and shared by every sprite of that path. A sprite whose picture cannot
// be loaded prints its owner's line followed by the error, once, and then
// draws nothing: the component stays in the game, invisible, still hit and
// colliding.
class PictureSprite {
public:
    // `failureLine` starts the line printed on failure, for example "图片加载失败: ".
    PictureSprite(const QString& path, const QString& failureLine);

    const QString& path() const { return path_; }
    bool isLoaded() const { return picture_ != nullptr; }
    // Null until loaded (and for good when loading failed).
    const QImage* picture() const { return picture_; }

    // Draws the picture into `box` through `paint`: a source-in filter colours
    // its coverage (no filter keeps the picture's own colours), the paint's
    // blending applies and its colour's alpha is the opacity. The scaled,
    // tinted and mirrored copy is made once and kept, so a frame only blits.
    void draw(QPainter& canvas, const QRectF& box, const pyrix::Paint& paint, PictureFit fit,
              bool mirrored = false) const;

private:
    QString path_;
    const QImage* picture_ = nullptr;
};

// The decoded pictures of the run, by path; failures are remembered too.
struct DecodedPicture {
    QImage image;
    QString error;
};
const DecodedPicture& decodedPicture(const QString& path);
// Counts decodes, for tests that check a path is decoded only once.
int pictureDecodeCount();

} // namespace simultaneously_view
