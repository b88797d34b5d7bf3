/*
 * Builds the cat-and-mushroom screen: it creates the game with callbacks that copy score, time and
 * status into the widget, hosts it, and adds the help column. When controls are shown, it also
 * adds the arrow pair that steers the game. Statuses arrive through onStatus. The training-over
 * status opens the result dialog, whose button restarts the game and then gives the focus back.
 */
#include "games/binocular_vision/simultaneously_view/cat_fish/cat_fish_widget.h"

#include "common/utils/common_util.h"
#include "games/binocular_vision/simultaneously_view/components/instructions_content.h"
#include "games/binocular_vision/simultaneously_view/components/simultaneous_states.h"

#include <QLabel>

namespace cat_fish {

CatFishWidget::CatFishWidget(ScreenServices services, QWidget* parent) : GameScreenFrame(std::move(services), parent)
{
    // The callbacks hold a guarded pointer, so a report that arrives after the widget is gone is
    // dropped instead of writing into freed memory.
    QPointer<CatFishWidget> self(this);
    game_ = std::make_shared<CatFishGame>(this->services(), CatFishCallbacks{
        .onScoreChanged = [self](int score) { if (self) self->scoreValue_ = score; },
        .onStateChanged = [self](const QString& status) { if (self) self->onStatus(status); },
        .onTimeChanged = [self](int seconds) { if (self) self->timeValue_ = seconds; },
    });
    hostGame(game_);
    addLeftColumn({.onHelp = [this] { showTutorial(); }, .alignment = Qt::AlignLeft});

    if (showControls()) {
        // Built only when showControls() is true; otherwise controls_ stays default-made and its
        // place() in resizeEvent returns at once.
        controls_ = simultaneously_view::ArrowControls::steering(
            this, {.side = 60, .radius = 30, .background = QColor(0, 0, 0, 128), .iconColor = Qt::white, .iconSize = 40},
            game_);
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
    if (status == simultaneously_view::states::kTrainingOver)
        showGameOverDialog();
}

void CatFishWidget::showGameOverDialog()
{
    // The score is read from the game itself at the moment the dialog opens, not from scoreValue_.
    showAlert(this, QStringLiteral("训练结束"), screenTextLabel(QStringLiteral("最终得分: %1").arg(game_->score), 14),
              QStringLiteral("重新开始"), thenFocus([this] { game_->restart(); }));
}

void CatFishWidget::showTutorial()
{
    auto* gap = new QWidget;
    gap->setFixedHeight(16);
    showPlayInstructions(*game_, {
        .content = simultaneously_view::instructionsContent(
            QStringLiteral("训练前，请配戴好红蓝眼镜"),
            {QStringLiteral("1. 使用左右方向键或屏幕按钮控制猫咪移动"), QStringLiteral("2. 接住从上方掉落的蘑菇")}, gap),
    });
}

} // namespace cat_fish
