#pragma once

#include "engine/components/mixins/tap_callbacks.h"
#include "engine/game/pyrix_game.h"
#include "games/binocular_vision/stereoscopic_view/components/depth_pictures.h"
#include "games/binocular_vision/stereoscopic_view/components/play_callbacks.h"
#include "games/kit/screen_services.h"
#include "games/kit/setting_dialog/sv_bean.h"

#include <QString>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace stereoscopic_view {

// What the board games of depth pieces share: the screen's services and the
// callbacks to it, the generator their boards deal from, the pairs of the one
// picture of their pieces (made again only when the pieces' side changes),
// and a board made when the game loads.
class DepthBoardGame : public pyrix::PyrixGame, public pyrix::TapCallbacks {
public:
    static inline const QString kPicture = QStringLiteral("assets/res/icon_ball_fill.png");

    QColor backgroundColor() const override { return QColor::fromRgba(0xFFFF00FF); }
    std::optional<QFuture<void>> onLoad() override;

    // The pairs every piece is drawn with, one for each depth.
    const std::shared_ptr<const DepthPictures>& pictures() const { return pictures_; }

    bool isPlaying = false;
    bool isProcessing = false;
    SVBean bean;

protected:
    DepthBoardGame(ScreenServices services, PlayCallbacks callbacks);

    // A board for the game's present size, added to the game and filled.
    virtual void newBoard() = 0;
    // The pairs for pieces of `side` at those disparities: the ones made for
    // that side before, or new ones.
    const std::shared_ptr<const DepthPictures>& picturesFor(double side, std::vector<double> disparities);

    ScreenServices services_;
    PlayCallbacks callbacks_;
    // The boards deal their pieces from it.
    std::mt19937 random_;

private:
    std::shared_ptr<const DepthPictures> pictures_;
};

} // namespace stereoscopic_view
