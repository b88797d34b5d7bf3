#include "games/fine_stimulation/game2/game2_widget.h"

#include "games/fine_stimulation/components/screen_cards.h"
#include "games/kit/overlay_message.h"

#include <QPointer>

namespace game2 {

Game2Widget::Game2Widget(GameSoundInterface* sound, QWidget* parent) : GameScreenFrame({.sound = sound}, parent)
{
    QPointer<Game2Widget> self(this);
    game_ = std::make_shared<Game2>(
        // Nothing on the screen shows the score or the time.
        [](int, int) {},
        [self](int score, int misses) {
            if (self)
                fine_stimulation::showScoreDialog(self, score, misses, [self] { self->game().startGame(); });
        },
        sound);
    hostGame(game_);
    addLeftButtons([this] { showTutorial(); });
}

void Game2Widget::showTutorial()
{
    if (game_->isPlaying)
        game_->pauseGame();
    Game2* game = game_.get();
    std::vector<OverlayMessageAction> actions;
    // Opened during play too, the instructions always lead to a fresh game.
    actions.push_back(fine_stimulation::cardAction(this, QStringLiteral("好的"), [game] { game->startGame(); }));
    overlay().setValue(new OverlayMessage({.title = QStringLiteral("训练说明"),
                                           .message = QStringLiteral("1.连接闪烁的红点对，在红点消失前完成连线\n"
                                                                     "2.从一个红点拖动到另一个红点完成连线\n"
                                                                     "3.红点在一段时候后会消失，要及时连接！"),
                                           .actions = std::move(actions)}));
}

} // namespace game2
