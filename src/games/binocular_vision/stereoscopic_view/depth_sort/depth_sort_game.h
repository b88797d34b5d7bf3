#pragma once

#include "engine/components/mixins/tap_callbacks.h"
#include "engine/game/pyrix_game.h"
#include "games/binocular_vision/stereoscopic_view/components/play_callbacks.h"
#include "games/binocular_vision/stereoscopic_view/depth_sort/components/depth_shape.h"
#include "games/kit/game_callbacks.h"
#include "games/kit/screen_services.h"

#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace depth_sort {

// "找远近": three discs at three depths; the patient taps them from the
// nearest to the farthest. Each right tap frames its disc and bursts a
// firework; the first wrong tap ends the round, so does the third right one.
// Its deals come from the generator of its services.
class DepthSortGame : public pyrix::PyrixGame, public pyrix::TapCallbacks {
public:
    static constexpr int kDiscs = 3;

    DepthSortGame(ScreenServices services, GameCallbacks callbacks);

    QColor backgroundColor() const override { return QColor::fromRgba(0xFFFF00FF); }
    std::optional<QFuture<void>> onLoad() override;
    bool onTapDown(pyrix::TapDownEvent& event) override;

    void start();
    // New colours for every disc and a new round.
    void setGlassesType(GlassesType glasses);
    // The separations dealt anew over the three places; frames cleared.
    void resetRound();
    void generateSeparations();

    bool isPlaying = false;
    GlassesType glasses = GlassesType::redBlue;
    int nextIndex = 0;
    // Nearest first.
    std::vector<double> separations;
    // In the order of the next deal; null entries never.
    const std::vector<std::shared_ptr<DepthShape>>& shapes() const { return shapes_; }

private:
    void shuffleShapes();

    ScreenServices services_;
    GameCallbacks callbacks_;
    std::mt19937 random_;
    std::vector<std::shared_ptr<DepthShape>> shapes_;
};

} // namespace depth_sort
