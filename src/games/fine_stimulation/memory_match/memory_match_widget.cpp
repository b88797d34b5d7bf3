/*
 * Builds the memory game's screen. It creates a MemoryMatchGame whose callbacks reach the widget
 * through a QPointer, hosts the game, and places a countdown line at the top and an elapsed-time
 * label beside the help button on the left. Each score report stores the countdown and the game's
 * elapsed time, then refreshes both texts. Game over shows a result card whose button starts a new
 * game.
 */
#include "games/fine_stimulation/memory_match/memory_match_widget.h"

#include "common/extensions/int_ext.h"
#include "common/widget/common_widget.h"
#include "games/kit/overlay_message.h"

#include <QHBoxLayout>
#include <QPointer>

namespace memory_match {
namespace {

constexpr int kCountdownTop = 8;

} // namespace

MemoryMatchWidget::MemoryMatchWidget(ScreenServices services, QWidget* parent)
    : GameScreenFrame(std::move(services), parent)
{
    // A callback may fire after the widget has been destroyed; the QPointer is null by then, so
    // the call is skipped.
    QPointer<MemoryMatchWidget> self(this);
    game_ = std::make_shared<MemoryMatchGame>(this->services(), MemoryMatchCallbacks{
        .onScoreUpdate =
            [self](int, int, int, std::optional<int> countdown) {
                if (self)
                    self->onScoreUpdate(countdown);
            },
        .onGameOver =
            [self](int, int, qint64) {
                if (self)
                    self->showGameOverDialog();
            },
    });
    hostGame(game_);

    auto* strip = new QWidget;
    auto* centred = new QHBoxLayout(strip);
    centred->setContentsMargins(0, 0, 0, 0);
    countdownText_ = strokeText(QString(), {.fontSize = 18});
    centred->addWidget(countdownText_, 0, Qt::AlignHCenter);
    setTopArea(strip, kCountdownTop);

    elapsedText_ = strokeText(QString());
    addLeftButtons([this] { showTutorial(); }, {}, elapsedText_);
    refreshTexts();
}

// Cancels the game's timers so no pending step calls back into a widget that is being destroyed.
MemoryMatchWidget::~MemoryMatchWidget() { game_->dispose(); }

void MemoryMatchWidget::onScoreUpdate(std::optional<int> countdown)
{
    countdown_ = countdown;
    elapsedMs_ = game_->elapsedMs;
    refreshTexts();
}

void MemoryMatchWidget::refreshTexts()
{
    // The countdown text shows only during the preview, because every other report passes none.
    countdownText_->setVisible(countdown_.has_value());
    if (countdown_)
        countdownText_->setText(QStringLiteral("记忆时间：") + IntExt::toMMSSString(*countdown_));
    // The elapsed text appears once the preview has ended and a start time exists. For example,
    // 75000 ms is passed as 75 seconds to toMMSSString.
    elapsedText_->setVisible(game_->startTimeMs.has_value());
    elapsedText_->setText(QStringLiteral("用时：") + IntExt::toMMSSString(int(elapsedMs_ / 1000)));
    layoutLayers();
}

void MemoryMatchWidget::showTutorial()
{
    showPlayInstructions(*game_, {.message = QStringList{
                          QStringLiteral("1. 开始时有10秒记忆时间，记住每个水果的位置"),
                          QStringLiteral("2. 记忆时间结束后，卡片会翻面隐藏"),
                          QStringLiteral("3. 点击两张卡片，找出相同的水果配对"),
                          QStringLiteral("4. 配对成功的卡片会消失"),
                          QStringLiteral("5. 找出所有配对即可完成训练"),
                      }.join(QLatin1Char('\n'))});
}

void MemoryMatchWidget::showGameOverDialog()
{
    MemoryMatchGame* game = game_.get();
    overlay().setValue(new OverlayMessage(
        {.title = QStringLiteral("你真棒！"),
         .message = QStringLiteral("你找到了所有匹配"),
         .actions = {cardAction(QStringLiteral("再来一局"), [game] { game->startNewGame(); })}}));
}

} // namespace memory_match
