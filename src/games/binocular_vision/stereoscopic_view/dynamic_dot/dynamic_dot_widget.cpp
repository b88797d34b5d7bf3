/*
 * Hosts a DynamicDotGame in the shared stereo screen with its own tutorial lines. Each judged pair
 * is answered by freezing the game and showing an alert whose button calls next.
 */
#include "games/binocular_vision/stereoscopic_view/dynamic_dot/dynamic_dot_widget.h"

#include "games/kit/alert_card.h"

#include <QLabel>

namespace dynamic_dot {
namespace {

stereoscopic_view::StereoGameScreen::Texts texts()
{
    return {.tutorialLines = {QStringLiteral("1. 戴上红蓝眼镜后，注视中央的四个随机点区域"),
                              QStringLiteral("2. 仔细观察会发现每个区域都有一个凸出的图形"),
                              QStringLiteral("3. 找出两个相同的图形，连续点击它们"),
                              QStringLiteral("4. 匹配正确后进入下一轮")}};
}

} // namespace

DynamicDotWidget::DynamicDotWidget(ScreenServices services, QWidget* parent)
    : StereoGameScreen(std::move(services), texts(), parent)
{
    game_ = std::make_shared<DynamicDotGame>(this->services(), gameCallbacks());
    hostGame(game_);
}

void DynamicDotWidget::handleResult(bool right)
{
    // Freezing first holds the dots still and ignores taps while the dialog is open. next, run
    // from the alert's button through thenFocus, sets isPlaying again and deals anew.
    game_->freeze();
    auto* content = new QLabel(right ? QStringLiteral("回答正确") : QStringLiteral("答错了"));
    QFont font = content->font();
    font.setPixelSize(16);
    font.setWeight(QFont::Medium);
    content->setFont(font);
    showAlert(this, right ? QStringLiteral("你真棒！") : QStringLiteral("好遗憾"), content, QStringLiteral("再来一次"),
              thenFocus([this] { game_->next(); }));
}

} // namespace dynamic_dot
