#include "games/binocular_vision/stereoscopic_view/jump_game/jump_game_widget.h"

#include <QPointer>

namespace jump_game {

JumpGameWidget::JumpGameWidget(ScreenServices services, QWidget* parent) : PlayScreen(std::move(services), parent)
{
    QPointer<JumpGameWidget> self(this);
    stereoscopic_view::PlayCallbacks callbacks{
        .onScoreChange = [self](int score) { if (self) self->score_ = score; },
        .onStateChange = [self](const QString& text) { if (self) self->handleStateChange(text); },
        .onPlayingChange = {},
        .onTimeChange = {},
        .onLevelChange = {},
        .sound = this->services().sound,
        .seed = this->services().seed};
    game_ = std::make_shared<JumpGame>(std::move(callbacks));
    hostGame(game_);
    setHint(QStringLiteral("操作说明：点屏幕左边跳距离X1，点屏幕右边跳距离X2"));
    addLeftButtons([this] { showTutorial(); });
}

void JumpGameWidget::showTutorial()
{
    const bool wasPlaying = game_->isPlaying;
    // Halts a jump where it is, until play resumes.
    if (wasPlaying)
        game_->pause();
    std::weak_ptr<JumpGame> game = game_;
    showPlayInstructions({QStringLiteral("1. 观察当前荷花或木头的远近"), QStringLiteral("2. 点击屏幕左侧可以跳到1个身位"),
                          QStringLiteral("3. 点击屏幕右侧可以跳过2个身位"),
                          QStringLiteral("4. 只能落在与当前一样远近的荷花或木头上")},
                         wasPlaying,
                         {.restart = startWithGlasses(game, true),
                          .resume = [game] { if (auto alive = game.lock()) alive->resume(); },
                          .start = startWithGlasses(game, false)});
}

void JumpGameWidget::handleStateChange(const QString& text)
{
    message_ = text;
    if (!text.startsWith(QStringLiteral("showDialog:")))
        return;
    std::weak_ptr<JumpGame> game = game_;
    showMessage(QStringLiteral("哎呀"), QStringLiteral("你跳到了错误的位置上"), QStringLiteral("再来一局"), [game] {
        if (auto alive = game.lock()) {
            alive->reset();
            alive->start();
        }
    });
}

} // namespace jump_game
