/*
 * Gives a blinking-point game its screen: the game is hosted with a help button, and its end opens
 * the score dialog, whose button starts a new hour.
 */
#include "games/fine_stimulation/components/point_game_screen.h"

#include "games/fine_stimulation/components/score_dialog.h"

#include <QPointer>

namespace fine_stimulation {

PointGameScreen::PointGameScreen(ScreenServices services, QWidget* parent)
    : GameScreenFrame(std::move(services), parent)
{
}

BlinkingPointGame::GameOver PointGameScreen::scoreDialogAtTheEnd()
{
    // If the screen is destroyed before the hour ends, the end shows nothing.
    QPointer<PointGameScreen> self(this);
    return [self](int score, int misses) {
        if (self)
            showScoreDialog(self, score, misses, self->thenFocus([self] { self->game_->startGame(); }));
    };
}

void PointGameScreen::hostPointGame(std::shared_ptr<BlinkingPointGame> game)
{
    game_ = game.get();
    hostGame(std::move(game));
    addLeftButtons([this] { showTutorial(); });
}

} // namespace fine_stimulation
