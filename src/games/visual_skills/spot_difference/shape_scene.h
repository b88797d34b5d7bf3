#pragma once

#include "engine/components/position_component.h"
#include "games/visual_skills/spot_difference/shape_generator.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <vector>

namespace spot_difference {

// One half of the screen: the pictures of the round, drawn 35 px wide.
class ShapeScene : public pyrix::PositionComponent {
public:
    // The fruit pictures scaled once to their drawn size (35 px wide, in proportion).
    using Images = QHash<QString, QImage>;

    ShapeScene(const pyrix::Vec2& position, const pyrix::Vec2& size);

    // Decodes every picture of ShapeGenerator::imagePaths once; a picture that
    // cannot be read is left out and simply not drawn.
    static Images loadImages();

    std::vector<ShapeData> shapes;
    // Shared between the two halves: each picture's pixels exist once.
    Images images;

    void render(QPainter& canvas) override;
};

} // namespace spot_difference
