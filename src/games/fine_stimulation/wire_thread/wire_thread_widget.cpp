/*
 * Builds the wire game's screen: the game hosted in the frame, a help button, and cards from the
 * game's callbacks reached through a QPointer, so calls after the widget is gone do nothing.
 */
#include "games/fine_stimulation/wire_thread/wire_thread_widget.h"

#include "games/kit/overlay_message.h"

#include <QPointer>
#include <QStringList>

namespace wire_thread {

WireThreadWidget::WireThreadWidget(ScreenServices services, QWidget* parent)
    : GameScreenFrame(std::move(services), parent)
{
    QPointer<WireThreadWidget> self(this);
    game_ = std::make_shared<WireThreadGame>(this->services(), WireThreadCallbacks{
        // Nothing on the screen shows the level, the failures or the time.
        .onScoreUpdate = {},
        .onGameOver =
            [self](int, int) {
                if (self)
                    self->_showGameOverDialog();
            },
    });
    hostGame(game_);
    // The help button only reopens the instructions; the layers are laid out at once to place it.
    helpLayer_ = makeHelpButton([self] {
        if (self)
            self->_showTutorial();
    });
    helpLayer_->setParent(this);
    helpLayer_->show();
    layoutLayers();
}

WireThreadWidget::~WireThreadWidget() = default;

void WireThreadWidget::layoutExtraLayers()
{
    if (!helpLayer_)
        return;
    const QSize size = helpLayer_->sizeHint();
    // Centred horizontally, helpTop pixels from the top, and raised above the game view.
    helpLayer_->setGeometry((width() - size.width()) / 2, helpTop, size.width(), size.height());
    helpLayer_->raise();
}

void WireThreadWidget::_showTutorial()
{
    // The game runs on under the card.
    const QString message =
        QStringList{QStringLiteral("1. 从右侧蓝色圆点开始拖动"), QStringLiteral("2. 将线穿过每个障碍物中间的缝隙"),
                    QStringLiteral("3. 碰到障碍物会失败并重新开始"), QStringLiteral("4. 将线拖到最左侧绿色区域完成关卡")}
            .join(QLatin1Char('\n'));
    WireThreadGame* game = game_.get();
    // Its button calls start, which acts only the first time, so later readings of the
    // instructions do not restart the game.
    showInstructions({.message = message, .buttons = {{.text = QStringLiteral("知道了"), .onPressed = [game] { game->start(); }, .startsRound = true}}});
}

void WireThreadWidget::_showGameOverDialog()
{
    WireThreadGame* game = game_.get();
    // The game has already counted the new level, so "下一关" builds its board.
    overlay().setValue(
        new OverlayMessage({.title = QStringLiteral("你真棒！"),
                            .message = QStringLiteral("挑战成功！"),
                            .actions = {cardAction(QStringLiteral("下一关"), [game] { game->startNewLevel(); })}}));
}

} // namespace wire_thread
