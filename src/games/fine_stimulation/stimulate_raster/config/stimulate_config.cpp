#include "games/fine_stimulation/stimulate_raster/config/stimulate_a_config.h"
#include "games/fine_stimulation/stimulate_raster/config/stimulate_b_config.h"

// Both programmes run fifteen minutes; their groups of stimuli come with the programmes.
int StimulateAConfig::totalTime() { return 900; }
int StimulateBConfig::totalTime() { return 900; }
