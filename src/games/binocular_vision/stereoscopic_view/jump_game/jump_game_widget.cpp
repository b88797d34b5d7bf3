/*
 * Builds the jump game's screen. The game's callbacks keep the score and hand state texts on, and
 * the help button shows the instructions. A state text that asks for a notice opens a dialog whose
 * button restarts the game.
 */
#include "games/binocular_vision/stereoscopic_view/jump_game/jump_game_widget.h"

#include "games/kit/game_dialogs.h"

#include <QPointer>

namespace jump_game {

JumpGameWidget::JumpGameWidget(ScreenServices services, QWidget* parent) : PlayScreen(std::move(services), parent)
{
    // The callbacks capture a QPointer, so any that fire after the widget is destroyed do nothing.
    QPointer<JumpGameWidget> self(this);
    stereoscopic_view::PlayCallbacks callbacks{
        .onScoreChange = [self](int score) { if (self) self->score_ = score; },
        .onStateChange = [self](const QString& text) { if (self) self->handleStateChange(text); },
        .onPlayingChange = {},
        .onTimeChange = {},
        .onLevelChange = {}};
    // The game takes the services from PlayScreen, because the constructor's parameter was moved
    // into the base.
    game_ = std::make_shared<JumpGame>(this->services(), std::move(callbacks));
    hostGame(game_);
    setHint(QStringLiteral("操作说明：点屏幕左边跳距离X1，点屏幕右边跳距离X2"));
    addLeftButtons([this] { showTutorial(); });
}

void JumpGameWidget::showTutorial()
{
    showPlayInstructions(*game_,
                         {.content = glassesInstructionsContent({QStringLiteral("1. 观察当前荷花或木头的远近"),
                                                                 QStringLiteral("2. 点击屏幕左侧可以跳到1个身位"),
                                                                 QStringLiteral("3. 点击屏幕右侧可以跳过2个身位"),
                                                                 QStringLiteral("4. 只能落在与当前一样远近的荷花或木头上")},
                                                                16)},
                         glassesFirst(std::weak_ptr<JumpGame>(game_)));
}

void JumpGameWidget::handleStateChange(const QString& text)
{
    // Every state text is recorded, whether or not it opens the dialog.
    message_ = text;
    // The game's own text is not shown.
    if (!requestedNotice(text))
        return;
    // The dialog holds only a weak_ptr, so the restart does nothing once the game is gone and does
    // not keep the game alive.
    std::weak_ptr<JumpGame> game = game_;
    showMessage(QStringLiteral("哎呀"), QStringLiteral("你跳到了错误的位置上"), QStringLiteral("再来一局"), [game] {
        if (auto alive = game.lock())
            alive->restart();
    });
}

} // namespace jump_game
