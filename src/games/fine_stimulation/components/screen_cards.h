#pragma once

#include <QString>
#include <functional>

class GameScreenFrame;
struct OverlayMessageAction;

namespace fine_stimulation {

// A button of a card in the screen's overlay slot: it takes the card away,
// runs `then` and gives the keys back to the game; nothing once the screen is gone.
OverlayMessageAction cardAction(GameScreenFrame* screen, const QString& text, std::function<void()> then);

// The end of an hour of tapping or connecting: "训练结束" with the score and the
// misses, closed only by "再来一局", which then runs `again`. Closed from
// outside (the daily limit), it runs nothing.
void showScoreDialog(GameScreenFrame* screen, int score, int misses, std::function<void()> again);

} // namespace fine_stimulation
