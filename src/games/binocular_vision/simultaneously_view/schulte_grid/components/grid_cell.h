#pragma once

#include "engine/components/mixins/has_game_ref.h"
#include "engine/rendering/paint.h"
#include "games/kit/flash_mixin.h"

#include <QImage>

namespace schulte_grid {

class SchulteGridGame;

// One number of the table: a plain red or blue digit centred in a thin
// border, darkened for half a second after a right tap. Border and digit are
// drawn into a picture once, when the cell is made, and a frame blits it:
// large glyphs and antialiased outlines drawn afresh cost milliseconds a frame.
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
    void drawFace();

    QImage face_;
};

} // namespace schulte_grid
