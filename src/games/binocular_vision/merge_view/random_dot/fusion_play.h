#pragma once

#include "games/kit/play_control.h"
#include "games/kit/setting_dialog/sv_bean.h"

namespace random_dot {

// What a random-dot fusion screen asks of its game: its rounds, and the
// glasses each confirmed settings dialog gives.
class FusionPlay : public PlayControl {
public:
    virtual void setGlassesType(GlassesType glassesType) = 0;
};

} // namespace random_dot
