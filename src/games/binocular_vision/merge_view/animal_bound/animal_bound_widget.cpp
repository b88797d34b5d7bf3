/*
 * Hosts an AnimalBoundGame in a screen frame and maps its callbacks onto the frame's score, time
 * and status values. It overlays the instruction text and makes every start wait for the settings
 * dialog. State text that carries a notice request opens the end-of-round alert, whose restart
 * button restarts the game.
 */
#include "games/binocular_vision/merge_view/animal_bound/animal_bound_widget.h"

#include "games/kit/alert_card.h"
#include "games/kit/game_dialogs.h"
#include "games/kit/setting_dialog/sv_setting_dialog.h"

#include <QLabel>
#include <QPointer>

namespace animal_bound {
namespace {

constexpr int kTextLeft = 120;

} // namespace

AnimalBoundWidget::AnimalBoundWidget(ScreenServices services, QWidget* parent)
    : GameScreenFrame(std::move(services), parent)
{
    // The callbacks hold a QPointer, so a call that arrives after the widget is gone does nothing.
    QPointer<AnimalBoundWidget> self(this);
    game_ = std::make_shared<AnimalBoundGame>(
        this->services(),
        AnimalBoundCallbacks{.onScoreChanged = [self](int score) { if (self) self->scoreValue_ = score; },
                             .onStateChanged = [self](const QString& text) { if (self) self->handleStateChange(text); },
                             .onTimeChanged = [self](int seconds) { if (self) self->timeValue_ = seconds; }});
    hostGame(game_);

    instruction_ = screenTextLabel(QStringLiteral("操作说明：点击与中央图形相同的旋转图形"), 16);
    instruction_->setParent(this);
    instruction_->setAlignment(Qt::AlignHCenter);
    instruction_->setContentsMargins(8, 8, 8, 8);
    // Lets taps pass through the label to the game beneath it.
    instruction_->setAttribute(Qt::WA_TransparentForMouseEvents);
    addLeftButtons([this] { showTutorial(); });
}

void AnimalBoundWidget::layoutExtraLayers()
{
    if (!instruction_)
        return;
    // Spans from kTextLeft to the right edge, clamped at zero width on narrow windows, with the
    // height the wrapped text needs.
    const int width = std::max(0, this->width() - kTextLeft);
    instruction_->setGeometry(kTextLeft, 0, width, instruction_->heightForWidth(width));
    // Raised so the label stays above the game view.
    instruction_->raise();
}

void AnimalBoundWidget::askSettingsThen(std::function<void()> then)
{
    SVSettingDialog::show(this, true, {.mode = true})
        .then(this, [this, then = std::move(then)](const std::shared_ptr<SVBean>& bean) {
            // Closed from outside (the daily limit): the game keeps its record and nothing starts.
            if (!bean)
                return;
            // The chosen settings reach the game before the run begins, so the pairs it lays out
            // use them.
            game_->useSettings(bean);
            then();
            focusGame();
        });
}

void AnimalBoundWidget::showTutorial()
{
    showPlayInstructions(*game_,
                         {.content = glassesInstructionsContent({QStringLiteral("1. 屏幕中央会出现一个红蓝图形"),
                                                                 QStringLiteral("2. 周围会有8个旋转的红蓝图形"),
                                                                 QStringLiteral("3. 请找出与中央图形完全相同的一个")},
                                                                16)},
                         [this](std::function<void()> begin) { askSettingsThen(std::move(begin)); });
}

void AnimalBoundWidget::handleStateChange(const QString& text)
{
    const std::optional<QString> notice = requestedNotice(text);
    if (!notice) {
        statusValue_ = text;
        return;
    }
    showAlert(this, QStringLiteral("本轮结束"), screenTextLabel(*notice, 14),
              QStringLiteral("重新开始"), thenFocus([this] { game_->restart(); }));
}

} // namespace animal_bound
