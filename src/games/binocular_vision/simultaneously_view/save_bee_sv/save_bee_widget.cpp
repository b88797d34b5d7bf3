#include "games/binocular_vision/simultaneously_view/save_bee_sv/save_bee_widget.h"

namespace save_bee_sv {

SaveBeeWidget::SaveBeeWidget(simultaneously_view::ScreenServices services, QWidget* parent)
    : SVGameScreen({}, services, parent)
{
    QPointer<SaveBeeWidget> self(this);
    game_ = std::make_shared<SaveBeeGame>(SaveBeeCallbacks{
        .onStateChanged = [self](const QString& message) { if (self) self->_handleStateChange(message); },
        .sound = services.sound,
    });
    hostGame(game_, {});
}

void SaveBeeWidget::showTutorial()
{
    // Everything stands still under the card; the spider timer goes on.
    game_->isPlaying = false;
    showCard(QStringLiteral("训练说明"),
             QStringLiteral("训练前，请配戴好红蓝眼镜\n\n1. 蜜蜂在中心，蜘蛛会从四周向蜜蜂移动\n2. "
                            "输入蜘蛛身上的字母可以消灭蜘蛛\n3. 蜘蛛碰到蜜蜂会持续扣血\n4. 血量耗尽游戏结束"),
             QStringLiteral("好的"), [game = game_.get()] { game->start(); });
}

void SaveBeeWidget::_handleStateChange(const QString& message)
{
    if (message == QStringLiteral("game_over"))
        showGameOverOverlay();
}

void SaveBeeWidget::showGameOverOverlay()
{
    showCard(QStringLiteral("失败了"), QStringLiteral("小蜜蜂坚持不住了"), QStringLiteral("再来一次"),
             [game = game_.get()] {
                 game->reset();
                 game->start();
             });
}

} // namespace save_bee_sv
