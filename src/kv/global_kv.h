#pragma once

#include "kv/key_value.h"

// Every persistent value of the program, one per settings key, created in this
// order; each starts loading when the singleton is created.
class GlobalKV {
public:
    static GlobalKV& instance();
    explicit GlobalKV(std::shared_ptr<KeyValueStore> store);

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
