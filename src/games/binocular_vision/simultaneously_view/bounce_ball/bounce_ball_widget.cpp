/*
 * Hosts the BounceBallGame in a game screen frame and turns its status strings into cards.
 * Training over and game complete offer restart, and next level offers prepareNextLevel. A left
 * column holds the help button below a 16 px spacer. When showControls() holds, on-screen arrows
 * steer the paddle; they are placed again on each resize and stacked beneath the card layer. The
 * tutorial opens after the first frame and from the help button.
 */
#include "games/binocular_vision/simultaneously_view/bounce_ball/bounce_ball_widget.h"

#include "common/utils/common_util.h"
#include "games/binocular_vision/simultaneously_view/components/instructions_content.h"
#include "games/binocular_vision/simultaneously_view/components/simultaneous_states.h"
#include "games/kit/overlay_host.h"
#include "games/kit/overlay_message.h"

namespace bounce_ball {
namespace {
// The help button sits 16 px below the top of the bar's column.
QWidget* gap(int height)
{
    auto* spacer = new QWidget;
    // One pixel wide, so the spacer adds only height to the column.
    spacer->setFixedSize(1, height);
    return spacer;
}
} // namespace

BounceBallSVWidget::BounceBallSVWidget(ScreenServices services, QWidget* parent)
    : GameScreenFrame(std::move(services), parent)
{
    // The game may call back after the widget is gone; the QPointer turns such calls into no-ops.
    QPointer<BounceBallSVWidget> self(this);
    game_ = std::make_shared<BounceBallGame>(this->services(), BounceBallCallbacks{
        .onStateChanged = [self](const QString& status) { if (self) self->onStatus(status); },
    });
    hostGame(game_);
    addLeftColumn({.texts = {gap(16)},
                   .textSpacing = 0,
                   .onHelp = [this] { showTutorial(); },
                   .alignment = Qt::AlignLeft});

    if (showControls()) {
        controls_ = simultaneously_view::ArrowControls::steering(this, {}, game_);
        placeControls();
    }
}

void BounceBallSVWidget::resizeEvent(QResizeEvent* event)
{
    GameScreenFrame::resizeEvent(event);
    // The base frame lays itself out first, then the arrows are placed against the new size.
    placeControls();
}

// Under the card slot, so that a card covers them.
void BounceBallSVWidget::placeControls()
{
    // Without on-screen controls there is nothing to place.
    if (!controls_)
        return;
    controls_.place(size());
    if (QWidget* cards = overlayWidget()) {
        controls_.left->stackUnder(cards);
        controls_.right->stackUnder(cards);
    }
}

void BounceBallSVWidget::showCard(const QString& title, std::optional<QString> message, const QString& action,
                                  std::function<void()> then)
{
    // The card carries a single action, built by cardAction from the label and `then`.
    overlay().setValue(new OverlayMessage(
        {.title = title, .message = std::move(message), .actions = {cardAction(action, std::move(then))}}));
}

void BounceBallSVWidget::onStatus(const QString& status)
{
    namespace states = simultaneously_view::states;
    // Every status is kept for statusValue(), including those that show no card, such as the
    // level-start message.
    statusValue_ = status;
    // A lost round goes through restart, that is reset then start, so play resumes at level 1.
    if (status == states::kTrainingOver)
        showCard(QStringLiteral("训练结束"), std::nullopt, QStringLiteral("再来一次"), [this] { game_->restart(); });
    else if (status == states::kNextLevel)
        showCard(QStringLiteral("恭喜过关！"), std::nullopt, QStringLiteral("下一关"),
                 [this] { game_->prepareNextLevel(); });
    else if (status == states::kGameComplete)
        showCard(QStringLiteral("恭喜通关！"), QStringLiteral("要重新开始吗？"), QStringLiteral("重新开始"),
                 [this] { game_->restart(); });
}

void BounceBallSVWidget::showTutorial()
{
    showPlayInstructions(*game_, {
        .content = simultaneously_view::instructionsContent(
            QStringLiteral("训练前，请配戴好红蓝眼镜"),
            {QStringLiteral("1. 使用左右方向键控制蓝色挡板移动"), QStringLiteral("2. 接住红色小球并反弹"),
             QStringLiteral("3. 击碎上方所有方块获胜"), QStringLiteral("4. 小球落地则训练结束")}),
    });
}

} // namespace bounce_ball
