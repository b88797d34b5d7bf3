#pragma once

#include "engine/components/mixins/tap_detector.h"
#include "engine/game/pyrix_game.h"
#include "games/visual_skills/partial_perception/shape_data.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class GameSoundInterface;

namespace partial_perception {

class ScanningComponent;
class ShapeGridComponent;

struct PartialPerceptionCallbacks {
    std::function<void(const QString& status)> onStatusChanged;
    std::function<void(bool playing)> onPlayingChanged;
    // The program's sound service when null.
    GameSoundInterface* sound = nullptr;
};

// Two or three pictures seen only through a slit that sweeps across the
// screen in five seconds; then a 3 × 3 grid of nine different pictures, from
// which the patient picks as many as were hidden.
class PartialPerceptionGame : public pyrix::PyrixGame, public pyrix::TapDetector {
public:
    explicit PartialPerceptionGame(PartialPerceptionCallbacks callbacks);
    ~PartialPerceptionGame() override;

    std::shared_ptr<ShapeGridComponent> fullGrid;
    std::shared_ptr<ScanningComponent> scanner;
    bool isPlaying = false;
    bool isScanning = false;
    int selectionCount = 0;

    std::optional<QFuture<void>> onLoad() override;

    void start();
    // Abandons the round without reporting its end, so that no result card
    // opens for it, and starts a new one.
    void restart();
    void onScanComplete();
    void onShapeSelected(const ShapeData& shape);
    void gameComplete();

    const std::vector<ShapeData>& targetShapes() const { return targetShapes_; }
    const std::vector<ShapeData>& selectedShapes() const { return selectedShapes_; }
    // Tests choose the hidden pictures of the next start instead of the dice.
    void setNextTargets(std::vector<ShapeType> types) { nextTargets_ = std::move(types); }

private:
    GameSoundInterface& sound() const;
    void status(const QString& text);

    PartialPerceptionCallbacks callbacks_;
    std::vector<ShapeData> targetShapes_;
    std::vector<ShapeData> selectedShapes_;
    std::vector<ShapeType> nextTargets_;
};

} // namespace partial_perception
