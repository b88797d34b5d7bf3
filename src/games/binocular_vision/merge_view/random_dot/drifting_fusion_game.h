#pragma once

#include "games/binocular_vision/merge_view/random_dot/shown_separation_game.h"

#include <QKeyEvent>
#include <QSet>

namespace random_dot {

// A fusion game without answers: its two pictures drift apart by themselves
// while it is started, shown through its separation notifier, and space held
// starts over. Every key event counts while space is held, repeats too.
template <class Pattern>
class DriftingFusionGame : public ShownSeparationGame<Pattern> {
public:
    virtual void resetGame() = 0;
    // Every start of these games begins over: a restart is a start.
    void start() override = 0;
    void restart() override { start(); }

    bool onKeyEvent(const QKeyEvent&, const QSet<int>& keysPressed) override
    {
        if (!this->isStarted || !keysPressed.contains(Qt::Key_Space))
            return false;
        resetGame();
        return true;
    }

protected:
    DriftingFusionGame(ScreenServices services, FusionCallbacks callbacks, double startSeparation)
        : ShownSeparationGame<Pattern>(std::move(services), std::move(callbacks), startSeparation)
    {
    }
};

} // namespace random_dot
