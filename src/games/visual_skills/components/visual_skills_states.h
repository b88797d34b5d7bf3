#pragma once

#include <QString>

// The states that a visual-skills game reports to its screen as text and that
// the screen reads back: both ends name the same constant, so neither can
// drift from the other. Requests for a dialog are built with the kit's
// noticeRequest() and read with requestedNotice().
namespace visual_skills {

// The puzzle's picture is whole; its screen shows the card a moment later.
inline const QString kPuzzleSolved = QStringLiteral("完成拼图！");

// The saucer game has ended: this, then the reason on a line of its own,
// which is all the end dialog shows.
inline const QString kUfoEnded = QStringLiteral("训练结束！");

} // namespace visual_skills
