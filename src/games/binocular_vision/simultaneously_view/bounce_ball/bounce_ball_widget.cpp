#include "games/binocular_vision/simultaneously_view/bounce_ball/bounce_ball_widget.h"

#include "common/utils/common_util.h"
#include "games/kit/overlay_host.h"

namespace bounce_ball {
namespace {
// The help button sits 16 px below the top of the bar's column.
QWidget* gap(int height)
{
    auto* spacer = new QWidget;
    spacer->setFixedSize(1, height);
    return spacer;
}
} // namespace

BounceBallSVWidget::BounceBallSVWidget(simultaneously_view::ScreenServices services, QWidget* parent)
    : SVGameScreen({.topLine = false, .barSpacing = 0}, services, parent)
{
    QPointer<BounceBallSVWidget> self(this);
    game_ = std::make_shared<BounceBallGame>(
        [self](const QString& status) {
            if (self)
                self->onStatus(status);
        },
        services.sound);
    hostGame(game_, {gap(16)});

    if (showControls()) {
        controls_ = simultaneously_view::ArrowControls(
            this, {},
            [self](bool held) {
                if (self)
                    self->game_->isMovingLeft = held;
            },
            [self](bool held) {
                if (self)
                    self->game_->isMovingRight = held;
            });
        placeControls();
    }
}

void BounceBallSVWidget::resizeEvent(QResizeEvent* event)
{
    SVGameScreen::resizeEvent(event);
    placeControls();
}

// Under the card slot, so that a card covers them.
void BounceBallSVWidget::placeControls()
{
    if (!controls_)
        return;
    controls_.place(size());
    if (QWidget* cards = overlayWidget()) {
        controls_.left->stackUnder(cards);
        controls_.right->stackUnder(cards);
    }
}

void BounceBallSVWidget::onStatus(const QString& status)
{
    statusValue_ = status;
    if (status == QStringLiteral("训练结束"))
        showCard(QStringLiteral("训练结束"), std::nullopt, QStringLiteral("再来一次"), [game = game_.get()] {
            game->reset();
            game->start();
        });
    else if (status == QStringLiteral("next_level"))
        showCard(QStringLiteral("恭喜过关！"), std::nullopt, QStringLiteral("下一关"),
                 [game = game_.get()] { game->prepareNextLevel(); });
    else if (status == QStringLiteral("game_complete"))
        showCard(QStringLiteral("恭喜通关！"), QStringLiteral("要重新开始吗？"), QStringLiteral("重新开始"),
                 [game = game_.get()] {
                     game->reset();
                     game->start();
                 });
}

void BounceBallSVWidget::showTutorial()
{
    const bool wasPlaying = game_->isPlaying;
    if (wasPlaying)
        game_->pause();
    simultaneously_view::Tutorial tutorial{
        .firstLine = QStringLiteral("训练前，请配戴好红蓝眼镜"),
        .lines = {QStringLiteral("1. 使用左右方向键控制蓝色挡板移动"), QStringLiteral("2. 接住红色小球并反弹"),
                  QStringLiteral("3. 击碎上方所有方块获胜"), QStringLiteral("4. 小球落地则训练结束")},
        .extra = nullptr,
        .buttons = {},
    };
    QPointer<BounceBallSVWidget> self(this);
    tutorial.buttons = simultaneously_view::Tutorial::playButtons(
        wasPlaying,
        [self] {
            self->game_->reset();
            self->game_->start();
        },
        [self] { self->game_->resume(); }, [self] { self->game_->start(); });
    openTutorial(std::move(tutorial));
}

} // namespace bounce_ball
