#pragma once

#include "games/fine_stimulation/stimulate_raster/base_stim_config.h"

namespace stimulate_raster {

// Programme B: checkerboards and rings, six groups.
class StimulateBConfig : public BaseStimulateConfig {
public:
    StimulateBConfig();
    // The programme's length in whole seconds, read by the catalogue before it opens.
    static int totalTime();
};

} // namespace stimulate_raster
