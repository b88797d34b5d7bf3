/*
 * Puts the random-dot game on a stereo screen: the screen gets four instruction lines, hosts a
 * game made with its services and callbacks, and turns each answer into a card of praise or
 * regret.
 */
#include "games/binocular_vision/stereoscopic_view/random_dot/random_dot_widget.h"

namespace stereo_random_dot {
namespace {

stereoscopic_view::StereoGameScreen::Texts texts()
{
    return {.tutorialLines = {QStringLiteral("1. 戴上红蓝眼镜后，注视中央的随机点图案"),
                              QStringLiteral("2. 仔细观察会发现有一个图形凸出或凹进"),
                              QStringLiteral("3. 点击左侧与凸出的图形相同的参考图形"),
                              QStringLiteral("4. 答对后进入下一轮")}};
}

} // namespace

RandomDotWidget::RandomDotWidget(ScreenServices services, QWidget* parent)
    : StereoGameScreen(std::move(services), texts(), parent)
{
    // The parameter was moved into the base, so the services are read back from the screen.
    game_ = std::make_shared<RandomDotGame>(this->services(), gameCallbacks());
    hostGame(game_);
}

void RandomDotWidget::handleResult(bool right)
{
    if (right)
        showResultCard({.title = QStringLiteral("你真棒！"), .message = QStringLiteral("回答正确")});
    else
        showResultCard({.title = QStringLiteral("好遗憾"), .message = QStringLiteral("答错了")});
}

} // namespace stereo_random_dot
