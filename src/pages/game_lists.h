#pragma once

#include "pages/game_info.h"

#include <vector>

// The catalogue: one list per category, fixed for the life of the program.
const std::vector<GameInfo>& gameList1(); // fine stimulation
const std::vector<GameInfo>& gameList2(); // visual skills
const std::vector<GameInfo>& gameList3(); // simultaneous perception
const std::vector<GameInfo>& gameList4(); // fusion
const std::vector<GameInfo>& gameList5(); // stereopsis
const std::vector<GameInfo>& gameList6(); // Gabor training (web games)
const std::vector<GameInfo>& gameList7(); // contrast sensitivity (web games)
const std::vector<GameInfo>& gameList8(); // information extraction (web games)

struct WebGameEntry {
    QString gamePath;     // relative to the packaged web-games folder
    QString instructions;
};
// The twenty packaged web games, W1 to W20, in catalogue order.
const std::vector<WebGameEntry>& webGameEntries();
