#pragma once

#include "engine/components/mixins/drag_callbacks.h"
#include "engine/game/pyrix_game.h"
#include "games/kit/game_timers.h"
#include "games/kit/play_control.h"
#include "games/kit/screen_services.h"
#include "games/visual_skills/puzzle/components/puzzle_piece.h"
#include "games/visual_skills/puzzle/components/reference_image.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace puzzle {

struct PuzzleCallbacks {
    // The status; visual_skills::kPuzzleSolved once the picture is whole.
    std::function<void(const QString&)> onStateChange;
};

using PiecePtr = std::shared_ptr<PuzzlePiece>;

// A picture cut into a square grid of tiles (2 × 2 up to 4 × 4) that lie
// scattered below the small whole picture; each tile dragged to within 20 px
// of its place on the board snaps into it. A round is one picture; it runs
// from the game's load on, and nothing in it runs against the clock.
class PuzzleGame : public pyrix::PyrixGame, public pyrix::DragCallbacks, public PlayControl {
public:
    static constexpr int kFirstGridSize = 2;
    static constexpr int kLastGridSize = 4;
    static constexpr int kBursts = 5;
    static constexpr int kBurstSpacingMs = 300;
    static const QStringList imagePaths;

    PuzzleGame(ScreenServices services, PuzzleCallbacks callbacks);

    std::shared_ptr<ReferenceImage> referenceImage;
    std::vector<PiecePtr> pieces;
    int gridSize = kFirstGridSize;
    PiecePtr draggedPiece;
    bool isCompleted = false;
    QString currentImagePath = imagePaths.front();
    std::vector<pyrix::ComponentPtr> components;

    std::optional<QFuture<void>> onLoad() override;
    bool onDragStart(pyrix::DragStartEvent& event) override;
    bool onDragUpdate(pyrix::DragUpdateEvent& event) override;
    bool onDragEnd(pyrix::DragEndEvent& event) override;
    void onRemove() override;
    void onDispose() override;

    void initializeGame();
    void addComponent(const pyrix::ComponentPtr& component);
    void checkCompletion();
    void nextPuzzle();
    void increaseGridSize();

    bool isRunning() const override { return !isCompleted; }
    void pause() override {}
    void resume() override {}
    // Another picture at this grid size.
    void restart() override { nextPuzzle(); }
    // Another picture once this one is solved; the picture being solved stays.
    void start() override;

    // The game's delays and its screen's; cancelled when the game goes.
    GameTimers& timers() { return timers_; }
    // How many times a picture was decoded, for the tests.
    int decodeCount() const { return decodes_; }

private:
    double uniform();
    void endDrag();

    ScreenServices services_;
    PuzzleCallbacks callbacks_;
    std::mt19937 random_;
    GameTimers timers_;
    int decodes_ = 0;
};

} // namespace puzzle
