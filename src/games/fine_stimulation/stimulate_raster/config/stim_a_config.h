#pragma once

#include "games/fine_stimulation/stimulate_raster/base_stim_config.h"

namespace stimulate_raster {

// Programme A: seven groups of four bar gratings, drifting, turning and flashing.
class StimulateAConfig : public BaseStimulateConfig {
public:
    StimulateAConfig();
    // The programme's length in whole seconds, read by the catalogue before it opens.
    static int totalTime();
};

} // namespace stimulate_raster
