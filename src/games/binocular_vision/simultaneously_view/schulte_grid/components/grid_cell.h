#pragma once

#include "engine/components/mixins/has_game_ref.h"
#include "engine/rendering/paint.h"
#include "engine/text/text_painter.h"
#include "games/binocular_vision/simultaneously_view/flash_mixin.h"

#include <memory>

namespace schulte_grid {

class SchulteGridGame;

// One number of the table: a plain red or blue digit centred in a thin
// border, darkened for half a second after a right tap. The digit is laid
// out once, when the cell is made.
class GridCell : public FlashComponentMixin<pyrix::HasGameRef<SchulteGridGame, pyrix::PositionComponent>> {
public:
    GridCell(bool isRed, int number, const pyrix::Vec2& position, const pyrix::Vec2& size);

    const int number;
    const bool isRed;
    bool highlighted = false;
    double highlightLevel = 0;

    void highlight();
    void update(double dt) override;
    void render(QPainter& canvas) override;

private:
    pyrix::Paint fillPaint_;
    pyrix::Paint highlightPaint_;
    pyrix::Paint borderPaint_;
    std::unique_ptr<pyrix::TextPainter> digits_;
};

} // namespace schulte_grid
