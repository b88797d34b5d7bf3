/*
 * Builds the 智力棋 screen around a JumpChessGame. The score callback stores the pegs and moves and
 * redraws the three labels, and the game-over callback opens the result card. Every callback holds
 * a QPointer to the widget, so one that fires after the widget is gone does nothing. The left bar
 * stacks the time, pegs and moves labels above the help button, and the top area carries the drag
 * hint.
 */
#include "games/fine_stimulation/jump_chess/jump_chess_widget.h"

#include "common/extensions/int_ext.h"
#include "common/widget/common_widget.h"
#include "games/kit/overlay_message.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace jump_chess {
namespace {

constexpr int kHintTop = 8;
constexpr int kLeftBarGap = 16;

} // namespace

JumpChessWidget::JumpChessWidget(ScreenServices services, QWidget* parent)
    : GameScreenFrame(std::move(services), parent)
{
    QPointer<JumpChessWidget> self(this);
    game_ = std::make_shared<JumpChessGame>(this->services(), JumpChessCallbacks{
        .onScoreUpdate =
            [self](int piecesLeft, int moves) {
                if (!self)
                    return;
                self->piecesLeft_ = piecesLeft;
                self->moves_ = moves;
                self->showScore();
            },
        .onGameOver =
            [self](bool won, int piecesLeft) {
                if (self)
                    self->_showGameOverDialog(won, piecesLeft);
            },
    });
    hostGame(game_);

    timeText_ = strokeText({});
    piecesText_ = strokeText({});
    movesText_ = strokeText({});
    // Filled once before any callback fires, so the labels start from time zero with zero pegs and
    // zero moves.
    showScore();
    auto* texts = new QWidget;
    auto* column = new QVBoxLayout(texts);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kLeftBarGap);
    for (StrokeText* text : {timeText_, piecesText_, movesText_})
        column->addWidget(text, 0, Qt::AlignLeft);
    addLeftButtons(
        [self] {
            if (self)
                self->_showTutorial();
        },
        {}, texts);

    auto* hint = new QWidget;
    auto* row = new QHBoxLayout(hint);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(strokeText(QStringLiteral("点击蓝色棋子并拖动")), 0, Qt::AlignHCenter);
    setTopArea(hint, kHintTop);
}

JumpChessWidget::~JumpChessWidget() = default;

void JumpChessWidget::showScore()
{
    // The time is read straight from the game, while the pegs and moves come from the last score
    // callback.
    timeText_->setText(QStringLiteral("用时：") + IntExt::toMMSSString(game_->elapsedSeconds));
    piecesText_->setText(QStringLiteral("剩余棋子：") + QString::number(piecesLeft_));
    movesText_->setText(QStringLiteral("移动次数：") + QString::number(moves_));
}

void JumpChessWidget::_showTutorial()
{
    const QString message = QStringList{QStringLiteral("1. 拖动棋子进行移动"), QStringLiteral("2. 棋子可以跳过相邻棋子到达空位"),
                                        QStringLiteral("3. 被跳过的棋子会被移除"), QStringLiteral("4. 尽可能多地移除棋子"),
                                        QStringLiteral("5. 最终只剩一颗棋子即为胜利")}
                                .join(QLatin1Char('\n'));
    showPlayInstructions(*game_, {.message = message});
}

void JumpChessWidget::_showGameOverDialog(bool won, int piecesLeft)
{
    // moves_ is already current here, because _movePiece reports the score before it checks for
    // game over.
    const QString total = QStringLiteral("总共移动了 %1 步。").arg(moves_);
    const QString message = won ? QStringLiteral("你成功只剩下了一颗棋子！\n") + total
                                : QStringLiteral("还剩下 %1 颗棋子，再接再厉！\n").arg(piecesLeft) + total;
    // A raw pointer is captured; the button restarts the same game with a fresh 32-peg board.
    JumpChessGame* game = game_.get();
    overlay().setValue(
        new OverlayMessage({.title = QStringLiteral("你真棒！"),
                            .message = message,
                            .actions = {cardAction(QStringLiteral("再来一次"), [game] { game->startNewGame(); })}}));
}

} // namespace jump_chess
