#include "games/visual_skills/puzzle/puzzle_widget.h"

#include "games/kit/game_dialogs.h"
#include "games/kit/overlay_message.h"
#include "games/visual_skills/components/visual_skills_states.h"

#include <QPointer>

namespace puzzle {

PuzzleWidget::PuzzleWidget(ScreenServices services, QWidget* parent) : GameScreenFrame(std::move(services), parent)
{
    QPointer<PuzzleWidget> self(this);
    game_ = std::make_shared<PuzzleGame>(this->services(), PuzzleCallbacks{
        .onStateChange =
            [self](const QString& text) {
                if (!self || text != visual_skills::kPuzzleSolved)
                    return;
                // On the game's timers: the card never comes once the page has closed.
                // The restart button leaves it coming; the instructions take it away.
                self->pendingCard_ = self->game_->timers().after(
                    kCardDelayMs,
                    [self] {
                        if (!self)
                            return;
                        self->pendingCard_ = 0;
                        if (self->isVisible())
                            self->showCompletionOverlay();
                    },
                    GameTimers::Scope::game);
            }});
    hostGame(game_);
    addLeftButtons([this] { showTutorial(); }, {}, nullptr, [this] { game_->restart(); });
}

void PuzzleWidget::showTutorial()
{
    showInstructions({.content = instructionLinesContent({QStringLiteral("1. 参考右上角的完整图片"),
                                                          QStringLiteral("2. 拖动左侧的图块进行拼图"),
                                                          QStringLiteral("3. 将图块拖到正确位置会自动吸附"),
                                                          QStringLiteral("4. 完成一幅图后可以继续下一关")}),
                      .buttons = {{.text = QStringLiteral("开始训练"), .onPressed = [this] { startFromInstructions(); }, .startsRound = true}}});
}

void PuzzleWidget::startFromInstructions()
{
    // The game runs from its load on, so this starts nothing while a puzzle is
    // being solved. After a solve, the card of that solve is gone with the
    // instructions (or will not come): the next picture takes its place, or
    // nothing would be left to drag.
    if (pendingCard_)
        game_->timers().cancel(pendingCard_);
    pendingCard_ = 0;
    game_->start();
}

void PuzzleWidget::showCompletionOverlay()
{
    const int n = game_->gridSize;
    std::vector<OverlayMessageAction> actions;
    if (n < PuzzleGame::kLastGridSize)
        actions.push_back(cardAction(QStringLiteral("提高难度 (%1x%1)").arg(n + 1), [this] { game_->increaseGridSize(); }));
    actions.push_back(cardAction(QStringLiteral("继续本难度"), [this] { game_->nextPuzzle(); }));
    overlay().setValue(new OverlayMessage(
        {.title = QStringLiteral("太棒了！"), .message = QStringLiteral("你已完成 %1x%1 拼图").arg(n), .actions = std::move(actions)}));
}

} // namespace puzzle
