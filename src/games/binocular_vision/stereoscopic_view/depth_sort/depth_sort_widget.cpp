/*
 * Builds the "找远近" screen around a DepthSortGame. It shows a result card after every round, and
 * the card's round re-deals the discs.
 */
#include "games/binocular_vision/stereoscopic_view/depth_sort/depth_sort_widget.h"


namespace depth_sort {
namespace {

stereoscopic_view::StereoGameScreen::Texts texts()
{
    return {.tutorialLines = {QStringLiteral("1. 戴上红蓝眼镜后，屏幕上会显示3个图形"),
                              QStringLiteral("2. 每个图形都有不同的深度感"),
                              QStringLiteral("3. 请按照从近到远的顺序依次点击图形")},
            .hint = QStringLiteral("按照顺序从近到远点击小球"),
            .hintTop = 16,
            .asksForGlasses = true};
}

} // namespace

DepthSortWidget::DepthSortWidget(ScreenServices services, QWidget* parent)
    : StereoGameScreen(std::move(services), texts(), parent)
{
    // this->services() is used because the services argument was moved into the base.
    game_ = std::make_shared<DepthSortGame>(this->services(), gameCallbacks());
    hostGame(game_);
}

void DepthSortWidget::handleResult(bool completed)
{
    // The weak_ptr makes the card's round do nothing once the game is gone.
    auto again = [game = std::weak_ptr<DepthSortGame>(game_)] {
        if (auto alive = game.lock())
            alive->resetRound();
    };
    if (completed)
        showResultCard({.title = QStringLiteral("太棒了！"), .message = QStringLiteral("回答正确"), .nextRound = again});
    else
        showResultCard(
            {.title = QStringLiteral("答错了"), .message = QStringLiteral("别灰心，继续加油"), .nextRound = again});
}

} // namespace depth_sort
