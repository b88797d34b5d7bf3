/*
 * Builds the frame-the-animal screen around an AnimalFrameGame. The game's callbacks keep the
 * latest score and status on the widget through a guarded pointer. A status that begins with the
 * training-over state opens the result dialog, whose button restarts the game. The tutorial opens
 * on the first frame and from the help button. Each time play begins, the screen first asks for
 * the flash mode, hands the chosen record to the game, then begins play and gives focus back to
 * the game.
 */
#include "games/binocular_vision/simultaneously_view/animal_frame/animal_frame_widget.h"

#include "games/binocular_vision/simultaneously_view/components/instructions_content.h"
#include "games/binocular_vision/simultaneously_view/components/simultaneous_states.h"
#include "games/binocular_vision/simultaneously_view/components/title_styles.h"
#include "games/kit/setting_dialog/sv_setting_dialog.h"

#include <QLabel>

namespace animal_frame {

using simultaneously_view::TitleStyle;

AnimalFrameWidget::AnimalFrameWidget(ScreenServices services, QWidget* parent)
    : GameScreenFrame(std::move(services), parent), topLine_(simultaneously_view::topLineLabel(TitleStyle::medium))
{
    // The callbacks may outlive the widget; the guard turns them into no-ops once it is gone.
    QPointer<AnimalFrameWidget> self(this);
    game_ = std::make_shared<AnimalFrameGame>(this->services(), AnimalFrameCallbacks{
        .onScoreChanged = [self](int score) { if (self) self->scoreValue_ = score; },
        .onStateChanged = [self](const QString& status) { if (self) self->setStatus(status); },
    });
    hostGame(game_);
    setTopArea(topLine_, simultaneously_view::kTopLineTop);
    addLeftColumn({.onHelp = [this] { showTutorial(); }, .alignment = Qt::AlignLeft});
    topLine_->setText(QStringLiteral("拖动方框，并将小动物框住"));
}

void AnimalFrameWidget::setStatus(const QString& status)
{
    statusValue_ = status;
    // The game has no end yet; a status that ends it would open the result.
    if (status.startsWith(simultaneously_view::states::kTrainingOver))
        showGameCompleteDialog();
}

void AnimalFrameWidget::showGameCompleteDialog()
{
    const QString text =
        QStringLiteral("最终得分: %1\n").arg(scoreValue_) + statusValue_.split(QLatin1Char('\n')).last();
    showAlert(this, QStringLiteral("训练结束"), screenTextLabel(text, 14), QStringLiteral("再来一次"),
              thenFocus([this] { game_->restart(); }));
}

void AnimalFrameWidget::askSettingsThen(std::function<void()> then)
{
    QPointer<AnimalFrameWidget> self(this);
    SVSettingDialog::show(this, false, {.flashMode = true})
        .then(this, [self, then = std::move(then)](const std::shared_ptr<SVBean>& bean) {
            // Closed from outside (the daily limit): the game keeps its record and waits.
            if (!self || !bean)
                return;
            // The record reaches the game before `then` begins play, so every animal spawned
            // afterwards keeps it.
            self->game_->useSettings(bean);
            then();
            self->focusGame();
        });
}

void AnimalFrameWidget::showTutorial()
{
    auto* gap = new QWidget;
    gap->setFixedHeight(16);
    Instructions instructions{
        .content = simultaneously_view::instructionsContent(
            QStringLiteral("训练前，请配戴好红蓝眼镜"),
            {QStringLiteral("1. 屏幕上会随机出现一个动物"), QStringLiteral("2. 拖动方框将动物框住"),
             QStringLiteral("3. 框选准确即可得分"), QStringLiteral("4. 如果框选不准确，动物会逃跑"),
             QStringLiteral("5. 动物会在5秒后自动逃跑")},
            gap),
    };
    // Every round begins with the flash mode asked again.
    showPlayInstructions(*game_, std::move(instructions),
                         [this](std::function<void()> begin) { askSettingsThen(std::move(begin)); });
}

} // namespace animal_frame
