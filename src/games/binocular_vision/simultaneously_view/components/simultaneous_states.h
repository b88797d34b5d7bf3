#pragma once

#include <QString>

// The statuses a game of the family sends its screen through onStateChanged
// and the screen acts on: the game sends one of these and the screen compares
// with the same one, so that the two cannot drift apart. The texts are the
// games' own; the other statuses only tell (a line to show, a record) and
// stay where they are sent.
namespace simultaneously_view::states {

inline const QString kGameOver = QStringLiteral("game_over");
inline const QString kGameComplete = QStringLiteral("game_complete");
inline const QString kNextLevel = QStringLiteral("next_level");
inline const QString kLevelComplete = QStringLiteral("level_complete");
// A run that has ended (the ball lost, the hour over); a status that starts
// with it ends the game of the animal frame.
inline const QString kTrainingOver = QStringLiteral("训练结束");
// The differences of a layout all found.
inline const QString kAllFound = QStringLiteral("完成!");
// The time of a layout used up.
inline const QString kTimeUp = QStringLiteral("时间到!");

} // namespace simultaneously_view::states
