#pragma once

#include "game_audio/game_sound_interface.h"
#include "games/binocular_vision/merge_view/random_dot/separation.h"
#include "games/binocular_vision/merge_view/random_dot/shown_separation_game.h"

#include <QKeyEvent>
#include <QSet>

namespace random_dot {

// A fusion game whose every answer brings a new target and moves the pictures
// one step apart (right) or together (wrong), shown through its separation
// notifier; space starts over from the first separation. A game chooses its
// targets and reads its own answer keys.
template <class Pattern>
class SteppedFusionGame : public ShownSeparationGame<Pattern> {
public:
    static constexpr double kStartSeparation = 4.0;

    // Every start begins over, from the first separation with a new target.
    void start() override
    {
        this->isStarted = true;
        resetGame();
        this->announceStart();
    }
    void restart() override { start(); }

    virtual void resetGame()
    {
        // The separation first: the new pattern is recorded for it.
        this->setSeparation(kStartSeparation);
        showNewTarget();
    }

    bool onKeyEvent(const QKeyEvent&, const QSet<int>& keysPressed) override
    {
        if (!this->isStarted)
            return false;
        if (keysPressed.contains(Qt::Key_Space)) {
            resetGame();
            return true;
        }
        return answerFromKeys(keysPressed);
    }

protected:
    SteppedFusionGame(ScreenServices services, FusionCallbacks callbacks)
        : ShownSeparationGame<Pattern>(std::move(services), std::move(callbacks), kStartSeparation)
    {
    }

    // Picks a new target and shows it in new dots.
    virtual void showNewTarget() = 0;
    // Answers from the held keys (space is taken); true when a key answered.
    virtual bool answerFromKeys(const QSet<int>& keysPressed) = 0;

    void judge(bool right)
    {
        if (right) {
            this->services_.soundService().playSuccessSound();
            this->setSeparation(raisedSeparation(this->separation_));
        } else {
            this->services_.soundService().playFailedSound();
            this->setSeparation(loweredSeparation(this->separation_));
        }
        this->reportResult(right);
    }
};

} // namespace random_dot
