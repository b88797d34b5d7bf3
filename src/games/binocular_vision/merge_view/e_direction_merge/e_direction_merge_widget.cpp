/*
 * Builds the E-direction screen from its fixed status and instruction texts, and a stepped fusion
 * game that reports to it through the frame's callbacks.
 */
#include "games/binocular_vision/merge_view/e_direction_merge/e_direction_merge_widget.h"

namespace e_direction_merge {
namespace {

merge_view::FusionGameScreen::Texts texts()
{
    return {.status = QStringLiteral("使用方向键判断E字开口方向，无法辨认时按空格键重新开始"),
            .statusFontSize = 16,
            .tutorialLines = {QStringLiteral("1. 戴上红蓝眼镜后，注视屏幕中央的E字图形"),
                              QStringLiteral("2. 使用方向键判断E字开口方向"),
                              QStringLiteral("3. 判断正确时图形会分开，错误时会合拢"),
                              QStringLiteral("4. 按空格键可以重新开始训练")}};
}

} // namespace

EDirectionMergeWidget::EDirectionMergeWidget(ScreenServices services, QWidget* parent)
    : FusionGameScreen(std::move(services), texts(), parent)
{
    // The game is made in the body, after the frame exists, so gameCallbacks() can point back at
    // this screen. The same object is then hosted as the engine game and as the play controls.
    game_ = std::make_shared<EDirectionMergeGame>(this->services(), gameCallbacks());
    hostGame(game_, *game_, &game_->separationNotifier());
}

} // namespace e_direction_merge
