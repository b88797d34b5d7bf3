#pragma once

#include "kv/key_value.h"

#include <array>

// Every persistent value of the program, one per settings key, created in this
// order; each starts loading when the singleton is created.
class GlobalKV {
public:
    static GlobalKV& instance();
    explicit GlobalKV(std::shared_ptr<KeyValueStore> store);

    // The most a day's training counter can hold.
    static constexpr int kSecondsPerDay = 86400;

    // The six counters of today's training seconds, the ones a new day zeroes.
    std::array<KVInt*, 6> dailyCounters()
    {
        return {&type1Time, &type2Time, &type3Time, &type6Time, &type7Time, &type8Time};
    }

    KVInt type1Time;    // seconds trained today, fine stimulation
    KVInt type2Time;    // visual skills
    KVInt type3Time;    // simultaneous perception, fusion and stereopsis together
    KVInt type6Time;    // Gabor training
    KVInt type7Time;    // contrast sensitivity
    KVInt type8Time;    // information extraction
    KVString lastTrainDay;  // the day the six counters belong to
    KVBool soundOpen;       // effect sounds on
    KVBool bgmOpen;         // background music on
    KVBool initAudioPlayer; // true while the sound service starts its players
    KVInt leftVision;       // acuity in tenths, -1 until entered
    KVInt rightVision;
};
