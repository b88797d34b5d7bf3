#include "games/binocular_vision/simultaneously_view/duck_balloon/duck_balloon_widget.h"

#include "games/binocular_vision/simultaneously_view/components/plain_card.h"
#include "games/kit/overlay_host.h"

#include <QLabel>

namespace duck_balloon {
namespace {
const simultaneously_view::PlainCardStyle kCardStyle{.color = Qt::white, .radius = 8, .margin = 0, .spacing = 16};
} // namespace

DuckBalloonWidget::DuckBalloonWidget(Options options, QWidget* parent)
    : SVGameScreen({.topLine = true, .topLineStyle = simultaneously_view::TitleStyle::small}, options.services,
                   parent)
{
    QPointer<DuckBalloonWidget> self(this);
    game_ = std::make_shared<DuckBalloonGame>(DuckBalloonCallbacks{
        .onStateChanged = [self](const QString& message) { if (self) self->_handleStateChange(message); },
        .sound = options.services.sound,
        .seed = options.seed,
    });
    hostGame(game_, {});
    topLine()->setText(QStringLiteral("根据底部字母顺序，点击气球控制小鸭子"));
    raiseTopLine();
}

void DuckBalloonWidget::resizeEvent(QResizeEvent* event)
{
    SVGameScreen::resizeEvent(event);
    raiseTopLine();
}

// The hint stays readable over the level card.
void DuckBalloonWidget::raiseTopLine()
{
    topLine()->setGeometry(0, topLine()->y(), width(), topLine()->sizeHint().height());
    topLine()->raise();
}

void DuckBalloonWidget::showTutorial()
{
    // The game goes on behind the instructions; the button always deals anew.
    QPointer<DuckBalloonWidget> self(this);
    openTutorial({
        .firstLine = QStringLiteral("训练前，请配戴好红蓝眼镜"),
        .lines = {QStringLiteral("1. 屏幕下方会显示一组字母序列"), QStringLiteral("2. 点击气球后小鸭子会前往对应位置"),
                  QStringLiteral("3. 需要按照字母顺序依次点击气球")},
        .buttons = {{QStringLiteral("开始训练"), [self] { self->game_->start(); }}},
    });
}

void DuckBalloonWidget::_handleStateChange(const QString& message)
{
    if (message == QStringLiteral("level_complete"))
        showLevelCompleteOverlay();
}

void DuckBalloonWidget::showLevelCompleteOverlay()
{
    QPointer<DuckBalloonWidget> self(this);
    overlay().setValue(new simultaneously_view::PlainCard(
        QStringLiteral("完成"), QStringLiteral("太棒了！"),
        {simultaneously_view::raisedButton(QStringLiteral("下一关"),
                                           [self] {
                                               if (!self)
                                                   return;
                                               self->overlay().clear();
                                               self->game_->nextLevel();
                                               self->focusGame();
                                           })},
        kCardStyle));
    raiseTopLine();
}

} // namespace duck_balloon
