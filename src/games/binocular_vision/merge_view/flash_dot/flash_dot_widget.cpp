/*
 * Builds the flashing-figure screen from its fixed status and instruction texts, and a drifting
 * fusion game hosted together with its separation notifier.
 */
#include "games/binocular_vision/merge_view/flash_dot/flash_dot_widget.h"

namespace flash_dot {
namespace {

merge_view::FusionGameScreen::Texts texts()
{
    return {.status = QStringLiteral("注视中央图形，无法辨认时按空格键重新开始"),
            .statusFontSize = 16,
            .tutorialLines = {QStringLiteral("1. 戴上红蓝眼镜后，注视屏幕中央的图形"),
                              QStringLiteral("2. 图形会随时间逐渐增加难度"),
                              QStringLiteral("3. 持续注视直到无法辨认图形"),
                              QStringLiteral("4. 按空格键可以重新开始训练")}};
}

} // namespace

FlashDotWidget::FlashDotWidget(ScreenServices services, QWidget* parent)
    : FusionGameScreen(std::move(services), texts(), parent)
{
    // Built in the body, after the frame, so the callbacks refer to a constructed screen.
    game_ = std::make_shared<FlashDotGame>(this->services(), gameCallbacks());
    hostGame(game_, *game_, &game_->separationNotifier());
}

} // namespace flash_dot
