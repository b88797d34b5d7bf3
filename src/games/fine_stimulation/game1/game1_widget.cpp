#include "games/fine_stimulation/game1/game1_widget.h"

namespace game1 {

Game1Widget::Game1Widget(ScreenServices services, QWidget* parent) : PointGameScreen(std::move(services), parent)
{
    game_ = std::make_shared<Game1>(this->services(),
                                    // Nothing on the screen shows the score or the time.
                                    Game1Callbacks{.onStatusChanged = {}, .onGameOver = scoreDialogAtTheEnd()});
    hostPointGame(game_);
}

void Game1Widget::showTutorial()
{
    showPlayInstructions(*game_, {.message = QStringLiteral("1.点击正在闪烁的红点\n2.红点在一段时候后会消失，要及时点击！")});
}

} // namespace game1
