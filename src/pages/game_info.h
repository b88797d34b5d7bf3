#pragma once

#include "games/fine_stimulation/stimulate_raster/stimulate_mode.h"
#include "utils/game_time_manager.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

// What a catalogue entry opens: a factory of its game screen, and what the card's
// launch rules must know of that screen before it exists.
struct GameScreen {
    std::function<QWidget*()> create;
    // Set for the two timed stimulation programmes.
    std::optional<stimulate_raster::StimulateMode> stimulateMode;
};

// One catalogue entry.
struct GameInfo {
    GameType type;
    QString name;
    GameScreen widget;
};
