#include "games/binocular_vision/stereoscopic_view/depth_sort/depth_sort_widget.h"

#include <QPointer>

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

DepthSortWidget::DepthSortWidget(QWidget* parent) : StereoGameScreen(texts(), parent)
{
    game_ = std::make_shared<DepthSortGame>(gameCallbacks());
    hostGame(game_);
}

void DepthSortWidget::handleResult(bool completed)
{
    auto again = [game = std::weak_ptr<DepthSortGame>(game_)] {
        if (auto alive = game.lock())
            alive->resetRound();
    };
    if (completed)
        showResultCard(QStringLiteral("太棒了！"), QStringLiteral("回答正确"), again);
    else
        showResultCard(QStringLiteral("答错了"), QStringLiteral("别灰心，继续加油"), again);
}

} // namespace depth_sort
