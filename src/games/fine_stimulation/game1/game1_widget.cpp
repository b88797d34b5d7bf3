#include "games/fine_stimulation/game1/game1_widget.h"

#include "games/fine_stimulation/components/score_dialog.h"
#include "widgets/overlay_message.h"

#include <QPointer>

namespace game1 {

Game1Widget::Game1Widget(GameSoundInterface* sound, QWidget* parent) : GameScreenFrame(parent)
{
    QPointer<Game1Widget> self(this);
    game_ = std::make_shared<Game1>(
        // Nothing on the screen shows the score or the time.
        [](int, int, int) {},
        [self](int score, int misses) {
            if (self)
                self->showGameOverDialog(score, misses);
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
    QPointer<Game1Widget> self(this);
    auto then = [self](void (Game1::*step)()) {
        return [self, step] {
            if (!self)
                return;
            self->overlay().clear();
            (self->game().*step)();
            self->focusGame();
        };
    };
    std::vector<OverlayMessageAction> actions;
    if (running) {
        actions.push_back({.onTap = then(&Game1::startGame), .text = QStringLiteral("重新开始")});
        actions.push_back({.onTap = then(&Game1::resumeGame), .text = QStringLiteral("继续训练")});
    } else {
        actions.push_back({.onTap = then(&Game1::startGame), .text = QStringLiteral("开始训练")});
    }
    overlay().setValue(new OverlayMessage(
        {.title = QStringLiteral("训练说明"),
         .message = QStringLiteral("1.点击正在闪烁的红点\n2.红点在一段时候后会消失，要及时点击！"),
         .actions = std::move(actions)}));
}

void Game1Widget::showGameOverDialog(int score, int misses)
{
    QPointer<Game1Widget> self(this);
    fine_stimulation::showScoreDialog(this, score, misses, [self] {
        if (!self)
            return;
        self->game().startGame();
        self->focusGame();
    });
}

} // namespace game1
