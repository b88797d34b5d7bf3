#pragma once

#include "engine/components/position_component.h"

#include <QImage>

namespace stereoscopic_view {

// A component whose look is one picture, recorded when it changes and blitted
// every frame, centred on the position (the anchor stays top left). The picture
// is recorded again, in the frame that draws it, only while `needsRedraw` is
// set or there is none yet.
class RecordedPicture : public pyrix::PositionComponent {
public:
    RecordedPicture(const pyrix::Vec2& position, const pyrix::Vec2& size);

    bool needsRedraw = true;

    // Null until the first recording.
    const QImage& image() const { return image_; }
    // How many times the picture was recorded.
    int recordingCount() const { return recordingCount_; }

    void render(QPainter& canvas) override;
    void onRemove() override;

protected:
    // Draws the picture into `image`: ceil(width) × ceil(height) pixels,
    // transparent, the pattern's centre at the image's centre.
    virtual void recordPicture(QImage& image) = 0;

private:
    void createPicture();

    QImage image_;
    int recordingCount_ = 0;
};

} // namespace stereoscopic_view
