#include "games/binocular_vision/merge_view/animal_bound/animal_bound_widget.h"

#include "common/extensions/widget_ext.h"
#include "games/kit/alert_card.h"
#include "games/kit/game_dialogs.h"
#include "games/kit/game_screen_frame.h"
#include "games/kit/round_icon_button.h"
#include "games/kit/setting_dialog/sv_setting_dialog.h"
#include "widgets/left_bar.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace animal_bound {
namespace {

constexpr int kTextLeft = 120;
const QString kDialogPrefix = QStringLiteral("showDialog:");

} // namespace

AnimalBoundWidget::AnimalBoundWidget(QWidget* parent) : AnimalBoundWidget(nullptr, parent) {}

AnimalBoundWidget::AnimalBoundWidget(GameSoundInterface* sound, QWidget* parent) : BaseGameState(parent)
{
    QPointer<AnimalBoundWidget> self(this);
    game_ = std::make_shared<AnimalBoundGame>(AnimalBoundCallbacks{
        .onScoreChanged = [self](int score) { if (self) self->scoreValue_ = score; },
        .onStateChanged = [self](const QString& text) { if (self) self->handleStateChange(text); },
        .onTimeChanged = [self](int seconds) { if (self) self->timeValue_ = seconds; },
        .sound = sound});
    gameView_ = new pyrix::GameWidget(game_, this);
    gameView_->setObjectName(QStringLiteral("gameView"));
    setFocusAfterOverlay(gameView_);

    instruction_ = screenTextLabel(QStringLiteral("操作说明：点击与中央图形相同的旋转图形"), 16);
    instruction_->setParent(this);
    instruction_->setAlignment(Qt::AlignHCenter);
    instruction_->setContentsMargins(8, 8, 8, 8);
    instruction_->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* help = new RoundIconButton(RoundIconButton::Icon::help, QStringLiteral("训练说明"));
    helpButton_ = help;
    connect(help, &QToolButton::clicked, this, [this] { showTutorial(); });
    QWidget* helpDisc = WidgetOnTapExtensions::circleBackground(help);
    for (QWidget* child : helpDisc->findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);
    new LeftBar(helpDisc, this);
    layoutLayers();
}

AnimalBoundWidget::~AnimalBoundWidget()
{
    // The view stops the frame loop and removes the game while the screen is whole.
    delete gameView_.data();
}

void AnimalBoundWidget::layoutLayers()
{
    if (gameView_)
        gameView_->setGeometry(rect());
    if (instruction_) {
        const int width = std::max(0, this->width() - kTextLeft);
        instruction_->setGeometry(kTextLeft, 0, width, instruction_->heightForWidth(width));
        instruction_->raise();
    }
    for (auto* bar : findChildren<LeftBar*>(Qt::FindDirectChildrenOnly))
        bar->raise();
}

void AnimalBoundWidget::resizeEvent(QResizeEvent* event)
{
    BaseGameState::resizeEvent(event);
    layoutLayers();
}

void AnimalBoundWidget::showEvent(QShowEvent* event)
{
    BaseGameState::showEvent(event);
    if (firstFrameSeen_)
        return;
    firstFrameSeen_ = true;
    // After the first frame has been painted.
    QTimer::singleShot(0, this, [this] { showTutorial(); });
}

void AnimalBoundWidget::focusGame()
{
    if (gameView_)
        gameView_->setFocus(Qt::OtherFocusReason);
}

void AnimalBoundWidget::askSettingsThen(std::function<void()> then)
{
    SVSettingDialog::show(this, true, {.mode = true})
        .then(this, [this, then = std::move(then)](const std::shared_ptr<SVBean>& bean) {
            // Closed from outside (the daily limit): the game keeps its record and nothing starts.
            if (!bean)
                return;
            game_->bean = bean;
            then();
            focusGame();
        });
}

void AnimalBoundWidget::showTutorial()
{
    const bool wasPlaying = game_->isPlaying;
    game_->isPlaying = false;
    QPointer<AnimalBoundWidget> self(this);
    std::vector<AlertCardAction> actions;
    if (wasPlaying) {
        actions.push_back({QStringLiteral("重新开始"), [self] {
                               if (self)
                                   self->askSettingsThen([self] {
                                       self->game_->reset();
                                       self->game_->start();
                                   });
                           }});
        actions.push_back({QStringLiteral("继续训练"), [self] {
                               if (!self)
                                   return;
                               self->game_->isPlaying = true;
                               self->focusGame();
                           }});
    } else {
        actions.push_back({QStringLiteral("开始训练"), [self] {
                               if (self)
                                   self->askSettingsThen([self] { self->game_->start(); });
                           }});
    }
    showAlert(this, QStringLiteral("训练说明"),
              glassesInstructionsContent({QStringLiteral("1. 屏幕中央会出现一个红蓝图形"), QStringLiteral("2. 周围会有8个旋转的红蓝图形"),
                                           QStringLiteral("3. 请找出与中央图形完全相同的一个")},
                                          16),
              std::move(actions));
}

void AnimalBoundWidget::handleStateChange(const QString& text)
{
    if (!text.startsWith(kDialogPrefix)) {
        statusValue_ = text;
        return;
    }
    QPointer<AnimalBoundWidget> self(this);
    showAlert(this, QStringLiteral("本轮结束"), screenTextLabel(text.mid(kDialogPrefix.size()), 14),
              QStringLiteral("重新开始"), [self] {
                  if (!self)
                      return;
                  self->game_->reset();
                  self->game_->start();
                  self->focusGame();
              });
}

} // namespace animal_bound
