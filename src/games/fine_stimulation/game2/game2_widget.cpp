/*
 * Wires a Game2 into the point-game screen, passing no status callback and only the end-of-game
 * score dialog, and hands the game to the screen to host.
 */
#include "games/fine_stimulation/game2/game2_widget.h"

namespace game2 {

Game2Widget::Game2Widget(ScreenServices services, QWidget* parent) : PointGameScreen(std::move(services), parent)
{
    game_ = std::make_shared<Game2>(this->services(),
                                    // Nothing on the screen shows the score or the time.
                                    Game2Callbacks{.onStatusChanged = {}, .onGameOver = scoreDialogAtTheEnd()});
    hostPointGame(game_);
}

void Game2Widget::showTutorial()
{
    game_->pause();
    // The button captures a raw pointer rather than game_ itself, so the instructions card takes
    // no ownership of the game.
    Game2* game = game_.get();
    showInstructions({.message = QStringLiteral("1.连接闪烁的红点对，在红点消失前完成连线\n"
                                                "2.从一个红点拖动到另一个红点完成连线\n"
                                                "3.红点在一段时候后会消失，要及时连接！"),
                      .buttons = {{.text = QStringLiteral("好的"),
                                   .onPressed = [game] { game->restart(); },
                                   .startsRound = true}}});
}

} // namespace game2
