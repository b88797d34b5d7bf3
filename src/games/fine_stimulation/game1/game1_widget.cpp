#include "games/fine_stimulation/game1/game1_widget.h"

#include "games/fine_stimulation/components/screen_cards.h"
#include "games/kit/overlay_message.h"

#include <QPointer>

namespace game1 {

Game1Widget::Game1Widget(GameSoundInterface* sound, QWidget* parent) : GameScreenFrame({.sound = sound}, parent)
{
    QPointer<Game1Widget> self(this);
    game_ = std::make_shared<Game1>(
        // Nothing on the screen shows the score or the time.
        [](int, int, int) {},
        [self](int score, int misses) {
            if (self)
                fine_stimulation::showScoreDialog(self, score, misses, [self] { self->game().startGame(); });
        },
        sound);
    hostGame(game_);
    addLeftButtons([this] { showTutorial(); });
}

void Game1Widget::showTutorial()
{
    const bool running = game_->isPlaying && !game_->isGameOver;
    if (running)
        game_->pauseGame();
    Game1* game = game_.get();
    std::vector<OverlayMessageAction> actions;
    if (running) {
        actions.push_back(fine_stimulation::cardAction(this, QStringLiteral("重新开始"), [game] { game->startGame(); }));
        actions.push_back(fine_stimulation::cardAction(this, QStringLiteral("继续训练"), [game] { game->resumeGame(); }));
    } else {
        actions.push_back(fine_stimulation::cardAction(this, QStringLiteral("开始训练"), [game] { game->startGame(); }));
    }
    overlay().setValue(new OverlayMessage(
        {.title = QStringLiteral("训练说明"),
         .message = QStringLiteral("1.点击正在闪烁的红点\n2.红点在一段时候后会消失，要及时点击！"),
         .actions = std::move(actions)}));
}

} // namespace game1
