/*
 * Runs one round of the partial-perception game. start deals the hidden pictures and lays them out
 * scattered for the scanner's sweep. The scanner's completion callback switches the grid to the
 * picking layout. Each tap on the grid then goes through onShapeSelected until the number of picks
 * equals the number of hidden pictures, which ends the round. The grid and scanner exist only
 * after onLoad, and status text and the playing flag leave only through callbacks, each checked
 * for emptiness first.
 */
#include "games/visual_skills/partial_perception/partial_perception_game.h"

#include "game_audio/game_sound_interface.h"
#include "games/kit/firework_component.h"
#include "games/raster/raster_component.h"
#include "games/visual_skills/partial_perception/scanning_component.h"
#include "games/visual_skills/partial_perception/shape_grid_component.h"

#include <algorithm>

namespace partial_perception {

// random_ is built from the services' generator. The grid keeps a reference to it, so dealing
// targets and both grid layouts draw from one stream.
PartialPerceptionGame::PartialPerceptionGame(ScreenServices services, PartialPerceptionCallbacks callbacks)
    : services_(std::move(services)), callbacks_(std::move(callbacks)), random_(services_.generator())
{
}

PartialPerceptionGame::~PartialPerceptionGame() = default;

void PartialPerceptionGame::status(const QString& text)
{
    if (callbacks_.onStatusChanged)
        callbacks_.onStatusChanged(text);
}

std::optional<QFuture<void>> PartialPerceptionGame::onLoad()
{
    add(std::make_shared<raster::RasterComponent>(*this));
    // The grid and the scanner both cover the whole canvas from (0, 0).
    const pyrix::Vec2 canvas = size();
    fullGrid = std::make_shared<ShapeGridComponent>([this](const ShapeData& shape) { onShapeSelected(shape); },
                                                    random_, pyrix::Vec2(0, 0), canvas);
    scanner = std::make_shared<ScanningComponent>([this] { onScanComplete(); }, pyrix::Vec2(0, 0), canvas);
    add(fullGrid);
    add(scanner);
    return std::nullopt;
}

void PartialPerceptionGame::start()
{
    // A start while a round runs is ignored, as is one before onLoad has made the grid.
    if (isPlaying || !fullGrid)
        return;
    isPlaying = true;
    isScanning = true;
    if (callbacks_.onPlayingChanged)
        callbacks_.onPlayingChanged(true);
    status(QStringLiteral("记住扫描中显示的图形"));
    selectionCount = 0;
    selectedShapes_.clear();
    // Targets from setNextTargets are used once and then cleared. Otherwise 2 plus a draw of 0 or
    // 1 gives two or three distinct random types.
    if (!nextTargets_.empty()) {
        targetShapes_.clear();
        for (ShapeType type : nextTargets_)
            targetShapes_.push_back({.type = type});
        nextTargets_.clear();
    } else {
        targetShapes_ = ShapeData::generateRandomShapes(2 + std::uniform_int_distribution<int>(0, 1)(random_), random_);
    }
    // true asks for the scattered layout used during the sweep.
    fullGrid->generateGrid(targetShapes_, true);
    scanner->startScanning();
}

void PartialPerceptionGame::restart()
{
    // isPlaying is cleared without calling onPlayingChanged(false), so start passes its guard and
    // the widget sees no end of round.
    isPlaying = false;
    start();
}

void PartialPerceptionGame::onScanComplete()
{
    // The scanner calls this once its sweep reaches the right edge. The same targets are laid out
    // again in the 3 × 3 grid, padded with other types to nine.
    isScanning = false;
    fullGrid->isVisible = true;
    fullGrid->generateGrid(targetShapes_, false);
    status(QStringLiteral("点击找出刚才出现的形状"));
}

void PartialPerceptionGame::onShapeSelected(const ShapeData& shape)
{
    // Taps during the sweep are ignored, as are taps after the round already has its full count of
    // picks.
    if (isScanning || selectionCount >= int(targetShapes_.size()))
        return;
    // ShapeData equality ignores position, so an earlier pick with the same type, colour and size
    // blocks this one and it does not count twice.
    if (std::find(selectedShapes_.begin(), selectedShapes_.end(), shape) != selectedShapes_.end())
        return;
    selectedShapes_.push_back(shape);
    ++selectionCount;
    // A pick is right when its type is among the targets; only the type is compared.
    const bool correct = std::any_of(targetShapes_.begin(), targetShapes_.end(),
                                     [&](const ShapeData& target) { return target.type == shape.type; });
    if (correct) {
        services_.soundService().playSuccessSound();
        add(std::make_shared<FireworkEffect>(shape.position + pyrix::Vec2(shape.size / 2, shape.size / 2),
                                             pyrix::Vec2(100, 100)));
    } else {
        services_.soundService().playFailedSound();
    }
    fullGrid->addSelectionResult(shape, correct);
    // After the last allowed pick the round ends, whether the picks were right or wrong.
    if (selectionCount >= int(targetShapes_.size()))
        gameComplete();
}

void PartialPerceptionGame::gameComplete()
{
    isPlaying = false;
    if (callbacks_.onPlayingChanged)
        callbacks_.onPlayingChanged(false);
    status(QStringLiteral("训练结束，点击开始重新开始"));
    // Locking the grid turns further taps into no-ops until the next generateGrid clears the lock.
    fullGrid->isLocked = true;
}

} // namespace partial_perception
