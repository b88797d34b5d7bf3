#pragma once

#include <functional>

class QWidget;

namespace fine_stimulation {

// The end of an hour of tapping or connecting: "训练结束" with the score and the
// misses over `screen`, closed only by "再来一局", which then runs `again`.
// Closed from outside (the daily limit, or a round started from the
// instructions), it runs nothing.
void showScoreDialog(QWidget* screen, int score, int misses, std::function<void()> again);

} // namespace fine_stimulation
