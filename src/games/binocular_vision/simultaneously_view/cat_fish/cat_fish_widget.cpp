#include "games/binocular_vision/simultaneously_view/cat_fish/cat_fish_widget.h"

#include "common/utils/common_util.h"
#include "games/binocular_vision/simultaneously_view/components/instructions_content.h"

#include <QLabel>

namespace cat_fish {

CatFishWidget::CatFishWidget(ScreenServices services, QWidget* parent) : GameScreenFrame(std::move(services), parent)
{
    QPointer<CatFishWidget> self(this);
    game_ = std::make_shared<CatFishGame>(CatFishCallbacks{
        .onScoreChanged = [self](int score) { if (self) self->scoreValue_ = score; },
        .onStateChanged = [self](const QString& status) { if (self) self->onStatus(status); },
        .onTimeChanged = [self](int seconds) { if (self) self->timeValue_ = seconds; },
        .services = this->services(),
    });
    hostGame(game_);
    addLeftColumn({.onHelp = [this] { showTutorial(); }, .alignment = Qt::AlignLeft});

    if (showControls()) {
        controls_ = simultaneously_view::ArrowControls(
            this, {.side = 60, .radius = 30, .background = QColor(0, 0, 0, 128), .iconColor = Qt::white, .iconSize = 40},
            [self](bool held) {
                if (self)
                    self->game_->isMovingLeft = held;
            },
            [self](bool held) {
                if (self)
                    self->game_->isMovingRight = held;
            });
    }
}

void CatFishWidget::afterFirstFrame()
{
    showTutorial();
    // Now the screen has its size; the instructions keep the game still until then.
    catSpeed = width() / 1.5;
}

void CatFishWidget::resizeEvent(QResizeEvent* event)
{
    GameScreenFrame::resizeEvent(event);
    controls_.place(size());
}

void CatFishWidget::onStatus(const QString& status)
{
    statusValue_ = status;
    if (status == QStringLiteral("训练结束"))
        showGameOverDialog();
}

void CatFishWidget::showGameOverDialog()
{
    showAlert(this, QStringLiteral("训练结束"), screenTextLabel(QStringLiteral("最终得分: %1").arg(game_->score), 14),
              QStringLiteral("重新开始"), thenFocus([this] {
                  game_->reset();
                  game_->start();
              }));
}

void CatFishWidget::showTutorial()
{
    const bool wasPlaying = game_->isPlaying;
    // Everything but the cat's blinking waits while the instructions are open.
    game_->isPlaying = false;
    auto* gap = new QWidget;
    gap->setFixedHeight(16);
    const auto restart = [this] {
        game_->reset();
        game_->start();
    };
    showInstructions({
        .content = simultaneously_view::instructionsContent(
            QStringLiteral("训练前，请配戴好红蓝眼镜"),
            {QStringLiteral("1. 使用左右方向键或屏幕按钮控制猫咪移动"), QStringLiteral("2. 接住从上方掉落的蘑菇")}, gap),
        .buttons = playButtons(wasPlaying, {.restart = restart,
                                            .resume = [this] { game_->isPlaying = true; },
                                            .start = [this] { game_->start(); }}),
    });
}

} // namespace cat_fish
