/*
 * Hosts DuckBalloonGame under a fixed hint line, with the help column and a white level card.
 * State messages arrive through a QPointer-guarded callback, and only kLevelComplete shows a card,
 * whose button asks the game for the next level. The hint is meant to stay above the card, so it
 * is raised after construction, after each resize and after each card is shown.
 */
#include "games/binocular_vision/simultaneously_view/duck_balloon/duck_balloon_widget.h"

#include "games/binocular_vision/simultaneously_view/components/instructions_content.h"
#include "games/binocular_vision/simultaneously_view/components/plain_card.h"
#include "games/binocular_vision/simultaneously_view/components/simultaneous_states.h"
#include "games/binocular_vision/simultaneously_view/components/title_styles.h"
#include "games/kit/overlay_message.h"

#include <QLabel>

namespace duck_balloon {
namespace {
// White card with 8 px corners, no margin and 16 px between its parts.
const simultaneously_view::PlainCardStyle kCardStyle{.color = Qt::white, .radius = 8, .margin = 0, .spacing = 16};
} // namespace

DuckBalloonWidget::DuckBalloonWidget(ScreenServices services, QWidget* parent)
    : GameScreenFrame(std::move(services), parent),
      topLine_(simultaneously_view::topLineLabel(simultaneously_view::TitleStyle::small))
{
    QPointer<DuckBalloonWidget> self(this);
    game_ = std::make_shared<DuckBalloonGame>(this->services(), DuckBalloonCallbacks{
        .onStateChanged = [self](const QString& message) { if (self) self->_handleStateChange(message); },
    });
    hostGame(game_);
    setTopArea(topLine_, simultaneously_view::kTopLineTop);
    addLeftColumn({.onHelp = [this] { showTutorial(); }, .alignment = Qt::AlignLeft});
    topLine_->setText(QStringLiteral("根据底部字母顺序，点击气球控制小鸭子"));
    // The hint stays readable over the level card.
    topLine_->raise();
}

void DuckBalloonWidget::resizeEvent(QResizeEvent* event)
{
    // The frame handles the resize first, then the hint is raised again so it stays on top.
    GameScreenFrame::resizeEvent(event);
    topLine_->raise();
}

void DuckBalloonWidget::showTutorial()
{
    // The game goes on behind the instructions; the button always deals anew.
    showInstructions({
        .content = simultaneously_view::instructionsContent(
            QStringLiteral("训练前，请配戴好红蓝眼镜"),
            {QStringLiteral("1. 屏幕下方会显示一组字母序列"), QStringLiteral("2. 点击气球后小鸭子会前往对应位置"),
             QStringLiteral("3. 需要按照字母顺序依次点击气球")}),
        .buttons = {{.text = QStringLiteral("开始训练"), .onPressed = [this] { game_->start(); }, .startsRound = true}},
    });
}

void DuckBalloonWidget::_handleStateChange(const QString& message)
{
    if (message == simultaneously_view::states::kLevelComplete)
        showLevelCompleteOverlay();
}

void DuckBalloonWidget::showLevelCompleteOverlay()
{
    // The card's button calls nextLevel, which flips the row colour and deals a row sized by the
    // completed-level count.
    overlay().setValue(new simultaneously_view::PlainCard(
        QStringLiteral("完成"), QStringLiteral("太棒了！"),
        {simultaneously_view::raisedButton(cardAction(QStringLiteral("下一关"), [this] { game_->nextLevel(); }))},
        kCardStyle));
    // The card is set above the hint, so the hint is raised over it again.
    topLine_->raise();
}

} // namespace duck_balloon
