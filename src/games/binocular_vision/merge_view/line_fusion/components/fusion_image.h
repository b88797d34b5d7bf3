#pragma once

#include "engine/components/position_component.h"
#include "games/kit/tinted_pictures.h"

#include <QColor>
#include <QImage>
#include <QString>

namespace line_fusion {

// One picture tinted red or blue, anchored at its centre, fitted into its box
// with its aspect kept and multiplied over what lies under it, so red and blue
// strokes darken to black where they cross. Until the picture is there (or when
// it cannot be read) a red 2-px outline of the box stands in for it.
class FusionImage : public pyrix::PositionComponent {
public:
    FusionImage(const QString& path, const QColor& color, const pyrix::Vec2& position, const pyrix::Vec2& size);

    const QString& path() const { return path_; }
    const QColor& color() const { return color_; }
    bool isImageLoaded() const { return !image_.isNull(); }

    std::optional<QFuture<void>> onLoad() override;
    void render(QPainter& canvas) override;

private:
    void loadImage();

    QString path_;
    QColor color_;
    QImage image_;
    TintedPictures tinted_;
};

} // namespace line_fusion
