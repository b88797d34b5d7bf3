#pragma once

#include "games/binocular_vision/stereoscopic_view/components/picture_pair.h"
#include "games/kit/flash_mixin.h"
#include "games/kit/image_type_animal_full.h"

#include <QImage>
#include <functional>
#include <memory>

namespace line_things {

// One animal of the grid: its picture pair at the tile's separation, inset
// 4 px and cut to the tile, framed in black while selected.
class ShapeTile : public FlashComponentMixin<> {
public:
    ShapeTile(ImageTypeAnimalFull animal, double separation, const pyrix::Vec2& gridPosition,
              const pyrix::Vec2& position, const pyrix::Vec2& size,
              std::shared_ptr<stereoscopic_view::PicturePairs> pairs,
              std::function<stereoscopic_view::PairColors()> colors);

    const double separation;
    const ImageTypeAnimalFull animal;
    const pyrix::Vec2 gridPosition; // x column, y row
    bool isSelected = false;
    QImage image;

    bool matches(const ShapeTile& other) const
    {
        return animal == other.animal && separation == other.separation;
    }
    void render(QPainter& canvas) override;

private:
    std::shared_ptr<stereoscopic_view::PicturePairs> pairs_;
    std::function<stereoscopic_view::PairColors()> colors_;
};

} // namespace line_things
