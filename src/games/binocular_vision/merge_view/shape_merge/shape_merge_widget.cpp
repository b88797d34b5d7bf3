/*
 * Builds the apple-banana screen: its status and tutorial texts, and a ShapeMergeGame hosted
 * together with the game's separation notifier.
 */
#include "games/binocular_vision/merge_view/shape_merge/shape_merge_widget.h"

namespace shape_merge {
namespace {

merge_view::FusionGameScreen::Texts texts()
{
    return {.status = QStringLiteral("香蕉按←方向键，苹果按→方向键，无法辨认时按空格键重新开始"),
            .statusFontSize = 16,
            .tutorialLines = {QStringLiteral("1. 戴上红蓝眼镜后，注视屏幕中央的图形"),
                              QStringLiteral("2. 看到香蕉按←方向键，看到苹果按→方向键"),
                              QStringLiteral("3. 判断正确时图形会分开，错误时会合拢"),
                              QStringLiteral("4. 按空格键可以重新开始训练")}};
}

} // namespace

ShapeMergeWidget::ShapeMergeWidget(ScreenServices services, QWidget* parent)
    : FusionGameScreen(std::move(services), texts(), parent)
{
    game_ = std::make_shared<ShapeMergeGame>(this->services(), gameCallbacks());
    // Unlike the shape-fusion screen, this one gives the host the game's separation notifier.
    hostGame(game_, *game_, &game_->separationNotifier());
}

} // namespace shape_merge
