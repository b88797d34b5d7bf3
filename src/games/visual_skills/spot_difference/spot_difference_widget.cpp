/*
 * Builds the spot-difference screen around a SpotDifferenceGame. The game's callbacks update the
 * remaining-count text and open the completion card. The top area holds that text, and the left
 * buttons open the tutorial.
 */
#include "games/visual_skills/spot_difference/spot_difference_widget.h"

#include "common/widget/common_widget.h"
#include "games/kit/game_dialogs.h"
#include "games/kit/overlay_message.h"

#include <QPointer>
#include <QVBoxLayout>

namespace spot_difference {
namespace {

constexpr int kTextTop = 8;

} // namespace

SpotDifferenceWidget::SpotDifferenceWidget(ScreenServices services, QWidget* parent)
    : GameScreenFrame(std::move(services), parent)
{
    // The callbacks hold a QPointer, so a call that arrives after this widget is destroyed does
    // nothing.
    QPointer<SpotDifferenceWidget> self(this);
    game_ = std::make_shared<SpotDifferenceGame>(this->services(), SpotDifferenceCallbacks{
        .onRemainingChanged = [self](int remaining) { if (self) self->setRemaining(remaining); },
        .onGameComplete = [self] { if (self) self->showGameCompleteDialog(); }});
    hostGame(game_);

    auto* top = new QWidget;
    auto* column = new QVBoxLayout(top);
    column->setContentsMargins(0, 0, 0, 0);
    remainingText_ = strokeText(QString());
    remainingText_->setObjectName(QStringLiteral("remaining"));
    column->addWidget(remainingText_, 0, Qt::AlignHCenter);
    // Shows 0 until the first deal reports a count.
    setRemaining(0);
    setTopArea(top, kTextTop);
    addLeftButtons([this] { showTutorial(); });
}

void SpotDifferenceWidget::setRemaining(int remaining)
{
    remainingText_->setText(QStringLiteral("剩余差异\n") + QString::number(remaining));
    layoutLayers();
}

void SpotDifferenceWidget::showTutorial()
{
    // The buttons are chosen once, as the dialog opens.
    showPlayInstructions(
        *game_,
        {.content = instructionLinesContent({QStringLiteral("1. 左右两边的图案有不同\n2. 需要全部找出所有不同点")}, 1.5),
         .title = QStringLiteral("找差异训练")});
}

void SpotDifferenceWidget::showGameCompleteDialog()
{
    // The "再来一局" action calls startGame. That clears the old rings and found places and deals a
    // new round.
    overlay().setValue(new OverlayMessage({.title = QStringLiteral("你真棒！"),
                                           .message = QStringLiteral("你找出了所有差异点"),
                                           .actions = {cardAction(QStringLiteral("再来一局"), [this] { game_->startGame(); })}}));
}

} // namespace spot_difference
