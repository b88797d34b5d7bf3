#pragma once

// Programme A of the timed stimulation.
class StimulateAConfig {
public:
    // The programme's length in whole seconds.
    static int totalTime();
};
