/*
 * Hosts the game in a screen frame with a centred hint strip and buttons for help and restart. It
 * turns the game's state messages into either a stored status text or an end card. ended_ records
 * that the end card was shown, so starting from the instructions deals a new board instead of
 * replaying the stuck one. A QPointer guards the callbacks, so messages that arrive after the
 * widget is gone are dropped.
 */
#include "games/visual_skills/animal_link/animal_link_widget.h"

#include "common/widget/common_widget.h"
#include "games/kit/game_dialogs.h"
#include "games/kit/overlay_message.h"

#include <QHBoxLayout>
#include <QPointer>

namespace animal_link {

const QString AnimalLinkWidget::kHint = QStringLiteral("点击两个相邻的水果交换位置");

AnimalLinkWidget::AnimalLinkWidget(ScreenServices services, QWidget* parent)
    : GameScreenFrame(std::move(services), parent)
{
    QPointer<AnimalLinkWidget> self(this);
    game_ = std::make_shared<AnimalLinkGame>(this->services(), AnimalLinkCallbacks{
        .onStateChange = [self](const QString& message) { if (self) self->handleStateChange(message); },
        .onPlayingChanged = [self](bool) { if (self) self->update(); }});
    hostGame(game_);

    auto* strip = new QWidget;
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(strokeText(kHint));
    row->addStretch();
    setTopArea(strip, 8);
    addLeftButtons([this] { showTutorial(); }, {}, nullptr, [this] { restart(); });
}

void AnimalLinkWidget::restart()
{
    // The flag is cleared before the restart: the restart can end again at once and send a notice
    // that sets it back, and clearing it afterwards would lose that.
    ended_ = false;
    game_->restart();
}

void AnimalLinkWidget::showTutorial()
{
    showInstructions({.message = QStringLiteral("1. 点击选择一个水果\n2. 点击相邻的水果进行交换\n"
                                                "3. 形成3个相同水果可以消除\n4. 如果没有形成连线，水果会自动还原"),
                      .buttons = {{.text = QStringLiteral("开始训练"), .onPressed = [this] { startFromInstructions(); }, .startsRound = true}}});
}

void AnimalLinkWidget::startFromInstructions()
{
    // The instructions took the end card's place; started again, the stuck
    // board would end at once and bring it back, so a new board is dealt.
    if (ended_)
        restart();
    else
        game_->start();
}

void AnimalLinkWidget::handleStateChange(const QString& message)
{
    // A message that is not a notice request becomes the status text. A notice request raises the
    // end card with the notice's text and a restart action.
    const std::optional<QString> notice = requestedNotice(message);
    if (!notice) {
        messageNotifier_ = message;
        return;
    }
    ended_ = true;
    overlay().setValue(new OverlayMessage({.title = QStringLiteral("训练结束"),
                                           .message = *notice,
                                           .actions = {cardAction(QStringLiteral("重新开始"), [this] { restart(); })}}));
}

} // namespace animal_link
