#pragma once

#include "engine/text/text_component.h"

namespace fruit_game {

// A signed change of the score ("+10", "+0", "-5") in bold black, rising
// 50 px/s and fading out within a second, after which it removes itself.
class ScoreText : public pyrix::TextComponent {
public:
    ScoreText(const pyrix::Vec2& position, int change);

    double elapsed = 0;

    static QString label(int change);
    void update(double dt) override;
    void render(QPainter& canvas) override;
};

} // namespace fruit_game
