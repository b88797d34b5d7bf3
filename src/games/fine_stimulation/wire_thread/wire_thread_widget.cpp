#include "games/fine_stimulation/wire_thread/wire_thread_widget.h"

#include "games/kit/overlay_message.h"

#include <QPointer>
#include <QStringList>

namespace wire_thread {

WireThreadWidget::WireThreadWidget(GameSoundInterface* sound, std::optional<quint32> seed, QWidget* parent)
    : GameScreenFrame({.sound = sound}, parent)
{
    QPointer<WireThreadWidget> self(this);
    game_ = std::make_shared<WireThreadGame>(WireThreadCallbacks{
        // Nothing on the screen shows the level, the failures or the time.
        .onScoreUpdate = {},
        .onGameOver =
            [self](int, int) {
                if (self)
                    self->_showGameOverDialog();
            },
        .sound = sound,
        .seed = seed,
    });
    hostGame(game_);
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
    QPointer<WireThreadWidget> self(this);
    OverlayMessageAction ok{.onTap =
                                [self] {
                                    if (!self)
                                        return;
                                    self->overlay().clear();
                                    self->game_->start();
                                    self->focusGame();
                                },
                            .text = QStringLiteral("知道了")};
    overlay().setValue(
        new OverlayMessage({.title = QStringLiteral("训练说明"), .message = message, .actions = {std::move(ok)}}));
}

void WireThreadWidget::_showGameOverDialog()
{
    QPointer<WireThreadWidget> self(this);
    OverlayMessageAction next{.onTap =
                                  [self] {
                                      if (!self)
                                          return;
                                      self->overlay().clear();
                                      self->game_->startNewLevel();
                                      self->focusGame();
                                  },
                              .text = QStringLiteral("下一关")};
    overlay().setValue(new OverlayMessage(
        {.title = QStringLiteral("你真棒！"), .message = QStringLiteral("挑战成功！"), .actions = {std::move(next)}}));
}

} // namespace wire_thread
