#pragma once

#include "engine/components/mixins/tap_detector.h"
#include "engine/game/pyrix_game.h"
#include "games/kit/play_control.h"
#include "games/kit/screen_services.h"
#include "games/visual_skills/partial_perception/shape_data.h"

#include <QString>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace partial_perception {

class ScanningComponent;
class ShapeGridComponent;

struct PartialPerceptionCallbacks {
    std::function<void(const QString& status)> onStatusChanged;
    std::function<void(bool playing)> onPlayingChanged;
};

// Two or three pictures seen only through a slit that sweeps across the
// screen in five seconds; then a 3 × 3 grid of nine different pictures, from
// which the patient picks as many as were hidden. Nothing holds the sweep: it
// goes on under the instructions, so pausing holds nothing.
class PartialPerceptionGame : public pyrix::PyrixGame, public pyrix::TapDetector, public PlayControl {
public:
    PartialPerceptionGame(ScreenServices services, PartialPerceptionCallbacks callbacks);
    ~PartialPerceptionGame() override;

    std::shared_ptr<ShapeGridComponent> fullGrid;
    std::shared_ptr<ScanningComponent> scanner;
    bool isPlaying = false;
    bool isScanning = false;
    int selectionCount = 0;

    std::optional<QFuture<void>> onLoad() override;

    bool isRunning() const override { return isPlaying; }
    void pause() override {}
    void resume() override {}
    // A round, unless one runs.
    void start() override;
    // Abandons the round without reporting its end, so that no result card
    // opens for it, and starts a new one.
    void restart() override;
    void onScanComplete();
    void onShapeSelected(const ShapeData& shape);
    void gameComplete();

    const std::vector<ShapeData>& targetShapes() const { return targetShapes_; }
    const std::vector<ShapeData>& selectedShapes() const { return selectedShapes_; }
    // Tests choose the hidden pictures of the next start instead of the dice.
    void setNextTargets(std::vector<ShapeType> types) { nextTargets_ = std::move(types); }

private:
    void status(const QString& text);

    ScreenServices services_;
    PartialPerceptionCallbacks callbacks_;
    // Deals the hidden pictures and, through the grid, where they lie.
    std::mt19937 random_;
    std::vector<ShapeData> targetShapes_;
    std::vector<ShapeData> selectedShapes_;
    std::vector<ShapeType> nextTargets_;
};

} // namespace partial_perception
