#include "games/fine_stimulation/game1/game1_widget.h"

#include "games/fine_stimulation/components/score_dialog.h"

#include <QPointer>

namespace game1 {

Game1Widget::Game1Widget(ScreenServices services, QWidget* parent) : GameScreenFrame(std::move(services), parent)
{
    QPointer<Game1Widget> self(this);
    game_ = std::make_shared<Game1>(
        this->services(),
        // Nothing on the screen shows the score or the time.
        [](int, int, int) {},
        [self](int score, int misses) {
            if (self)
                fine_stimulation::showScoreDialog(self, score, misses,
                                                  self->thenFocus([self] { self->game().startGame(); }));
        });
    hostGame(game_);
    addLeftButtons([this] { showTutorial(); });
}

void Game1Widget::showTutorial()
{
    const bool running = game_->isPlaying && !game_->isGameOver;
    if (running)
        game_->pauseGame();
    Game1* game = game_.get();
    showInstructions({.message = QStringLiteral("1.点击正在闪烁的红点\n2.红点在一段时候后会消失，要及时点击！"),
                      .buttons = playButtons(running, {.restart = [game] { game->startGame(); },
                                                       .resume = [game] { game->resumeGame(); },
                                                       .start = [game] { game->startGame(); }})});
}

} // namespace game1
