#include "games/fine_stimulation/game2/game2_widget.h"

#include "games/fine_stimulation/components/score_dialog.h"

#include <QPointer>

namespace game2 {

Game2Widget::Game2Widget(ScreenServices services, QWidget* parent) : GameScreenFrame(std::move(services), parent)
{
    QPointer<Game2Widget> self(this);
    game_ = std::make_shared<Game2>(
        this->services(),
        // Nothing on the screen shows the score or the time.
        [](int, int) {},
        [self](int score, int misses) {
            if (self)
                fine_stimulation::showScoreDialog(self, score, misses,
                                                  self->thenFocus([self] { self->game().startGame(); }));
        });
    hostGame(game_);
    addLeftButtons([this] { showTutorial(); });
}

void Game2Widget::showTutorial()
{
    if (game_->isPlaying)
        game_->pauseGame();
    Game2* game = game_.get();
    // Opened during play too, the instructions always lead to a fresh game.
    showInstructions({.message = QStringLiteral("1.连接闪烁的红点对，在红点消失前完成连线\n"
                                                "2.从一个红点拖动到另一个红点完成连线\n"
                                                "3.红点在一段时候后会消失，要及时连接！"),
                      .buttons = {{.text = QStringLiteral("好的"), .onPressed = [game] { game->startGame(); }, .startsRound = true}}});
}

} // namespace game2
