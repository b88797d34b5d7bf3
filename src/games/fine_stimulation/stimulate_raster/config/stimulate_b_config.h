#pragma once

// Programme B of the timed stimulation.
class StimulateBConfig {
public:
    // The programme's length in whole seconds.
    static int totalTime();
};
