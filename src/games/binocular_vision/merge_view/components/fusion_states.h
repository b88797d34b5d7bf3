#pragma once

#include <QString>

// The status texts the fusion games send their screens through onStateChanged,
// which the screens keep or show; a game asks for a notice dialog with the
// kit's noticeRequest instead (games/kit/game_dialogs.h).
namespace merge_view {

// Every game's start.
inline const QString kTrainingStarted = QStringLiteral("训练开始");
// A game set back, not started yet; a screen's status until its game says otherwise.
inline const QString kReadyToStart = QStringLiteral("准备开始");
// The rotating pairs' judged taps.
inline const QString kRightAnswer = QStringLiteral("答对了！");
inline const QString kWrongAnswer = QStringLiteral("答错了！");

} // namespace merge_view
