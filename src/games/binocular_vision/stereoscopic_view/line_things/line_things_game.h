#pragma once

#include "engine/components/mixins/tap_callbacks.h"
#include "engine/game/pyrix_game.h"
#include "games/binocular_vision/stereoscopic_view/components/pausable_round_control.h"
#include "games/binocular_vision/stereoscopic_view/components/picture_pair.h"
#include "games/binocular_vision/stereoscopic_view/components/play_callbacks.h"
#include "games/binocular_vision/stereoscopic_view/line_things/components/grid_border.h"
#include "games/binocular_vision/stereoscopic_view/line_things/components/shape_tile.h"
#include "games/kit/flash_mixin.h"
#include "games/kit/screen_services.h"

#include <array>
#include <memory>
#include <optional>
#include <random>

namespace line_things {

// "找匹配": a 6 × 6 grid of animals, each a picture pair at 12 or 5 px. Two
// taps on the same animal at the same depth take the pair off for 10 points;
// once all 18 pairs are gone the level goes up and, 500 ms later, a new grid
// is dealt. The pairs follow the glasses of `bean` when they are drawn.
class LineThingsGame : public pyrix::PyrixGame,
                       public pyrix::TapCallbacks,
                       public RedBlueGameMixin,
                       public stereoscopic_view::PausableRoundControl {
public:
    static constexpr int kCells = 6;
    static constexpr double kDealDelay = 0.5;

    LineThingsGame(ScreenServices services, stereoscopic_view::PlayCallbacks callbacks);

    double tileSize = 50;
    std::array<std::array<std::shared_ptr<ShapeTile>, kCells>, kCells> grid; // [row][column]
    std::shared_ptr<ShapeTile> selectedTile;
    int score = 0;
    int level = 1;
    int remainingPairs = 0;
    std::shared_ptr<GridBorder> gridBorder;

    double totalGridWidth() const { return kCells * tileSize; }
    pyrix::Vec2 gridOrigin();
    // A level's new grid is on its way (counting down, or waiting for play to resume).
    bool isDealPending() const { return dealCountdown_.has_value(); }

    QColor backgroundColor() const override { return QColor::fromRgba(0xFFFF00FF); }
    std::optional<QFuture<void>> onLoad() override;
    void onGameResize(const pyrix::Vec2& size) override;
    void update(double dt) override;
    bool onTapDown(pyrix::TapDownEvent& event) override;

    // The grid stays.
    void start() override;
    void reset();
    // Play goes on; a new grid whose wait ended meanwhile is dealt now.
    void resume() override;
    // Level 1 on a new grid, played.
    void restart() override;
    void levelComplete();
    void initializeGrid();
    void removeTiles(const std::shared_ptr<ShapeTile>& first, const std::shared_ptr<ShapeTile>& second);

private:
    void calculateTileSize();
    void updateTilePositions();
    void removeGridTiles();
    void dealNextLevel();
    stereoscopic_view::PairColors colors() const;

    ScreenServices services_;
    stereoscopic_view::PlayCallbacks callbacks_;
    std::mt19937 random_;
    std::shared_ptr<stereoscopic_view::PicturePairs> pairs_;
    // Seconds left before the next level's grid; 0 once the wait ended while paused.
    std::optional<double> dealCountdown_;
};

} // namespace line_things
