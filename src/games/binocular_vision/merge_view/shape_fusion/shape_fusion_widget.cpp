/*
 * Builds the shape-fusion screen: the status and tutorial texts for the same-or-different
 * judgement, and a ShapeFusionGame hosted with a null third argument where the apple-banana screen
 * passes its game's separation notifier.
 */
#include "games/binocular_vision/merge_view/shape_fusion/shape_fusion_widget.h"

namespace shape_fusion {
namespace {

merge_view::FusionGameScreen::Texts texts()
{
    return {.status = QStringLiteral("判断大小图形是否一致\n（一样按←方向键，不一样按→方向键，空格键：重新开始）"),
            .statusFontSize = 14,
            .tutorialLines = {QStringLiteral("1. 戴上红蓝眼镜后，注视屏幕中央的图形"),
                              QStringLiteral("2. 判断大小图形是否一样"),
                              QStringLiteral("3.一样按←方向键，不一样按→方向键"),
                              QStringLiteral("4. 如果看不清图形，按空格键重新开始")}};
}

} // namespace

ShapeFusionWidget::ShapeFusionWidget(ScreenServices services, QWidget* parent)
    : FusionGameScreen(std::move(services), texts(), parent)
{
    // The game takes the screen's stored services, because the moved-from parameter is no longer
    // usable here, and the callbacks the base screen supplies.
    game_ = std::make_shared<ShapeFusionGame>(this->services(), gameCallbacks());
    hostGame(game_, *game_, nullptr);
}

} // namespace shape_fusion
