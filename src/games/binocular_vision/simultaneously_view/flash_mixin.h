#pragma once

#include "games/binocular_vision/setting_dialog/sv_bean.h"

#include <memory>

// The binocular settings of a game and its flash phase, which flips every half
// second while a flash mode is chosen. Mixed into the game root.
class RedBlueGameMixin {
public:
    // Each game starts with an empty record of its own; games that open the settings
    // dialog replace it with the shared record the dialog returns.
    std::shared_ptr<SVBean> bean = std::make_shared<SVBean>();
    bool flashPhase = true;
    double flashElapsed = 0;
    double flashInterval = 0.5;

    // Called from the game's update. The time past the interval is dropped, so a
    // flip never comes twice in one tick.
    void flash(double dt);

protected:
    ~RedBlueGameMixin() = default;
};
