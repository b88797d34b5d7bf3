/*
 * Keeps the services and generator the depth board games share, deals a board on load, and keeps
 * one set of picture pairs for the current piece side.
 */
#include "games/binocular_vision/stereoscopic_view/components/depth_board_game.h"

namespace stereoscopic_view {

DepthBoardGame::DepthBoardGame(ScreenServices services, PlayCallbacks callbacks)
    : services_(std::move(services)), callbacks_(std::move(callbacks)), random_(services_.generator())
{
}

std::optional<QFuture<void>> DepthBoardGame::onLoad()
{
    newBoard();
    return std::nullopt;
}

const std::shared_ptr<const DepthPictures>& DepthBoardGame::picturesFor(double side, std::vector<double> disparities)
{
    // Only the side is compared, so a later call with the same side returns the earlier pairs
    // whatever disparities it passes.
    if (!pictures_ || pictures_->side() != side)
        pictures_ = std::make_shared<DepthPictures>(kPicture, side, std::move(disparities));
    return pictures_;
}

} // namespace stereoscopic_view
