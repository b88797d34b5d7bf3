#pragma once

#include <QString>
#include <functional>

namespace stereoscopic_view {

// The states the stereopsis games report to their screens, which keep the
// last one. A request for a dialog is built with the kit's noticeRequest.
inline const QString kReadyState = QStringLiteral("准备开始");
inline const QString kStartedState = QStringLiteral("训练开始");
inline const QString kPlayingState = QStringLiteral("训练中");

// What the scored depth games tell their screen; each game uses the ones it
// has. A callback left empty is not called.
struct PlayCallbacks {
    std::function<void(int score)> onScoreChange;
    std::function<void(const QString& text)> onStateChange;
    std::function<void(bool playing)> onPlayingChange;
    std::function<void(int secondsLeft)> onTimeChange;
    std::function<void(int level)> onLevelChange;

    void score(int value) const { if (onScoreChange) onScoreChange(value); }
    void state(const QString& text) const { if (onStateChange) onStateChange(text); }
    void playing(bool value) const { if (onPlayingChange) onPlayingChange(value); }
    void time(int seconds) const { if (onTimeChange) onTimeChange(seconds); }
    void level(int value) const { if (onLevelChange) onLevelChange(value); }
};

} // namespace stereoscopic_view
