#pragma once

#include "engine/components/mixins/drag_callbacks.h"
#include "engine/game/pyrix_game.h"
#include "games/kit/game_timers.h"
#include "games/visual_skills/puzzle/components/puzzle_piece.h"
#include "games/visual_skills/puzzle/components/reference_image.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

class GameSoundInterface;

namespace puzzle {

struct PuzzleCallbacks {
    std::function<void(const QString&)> onStateChange;
    // The program's sound service when null.
    GameSoundInterface* sound = nullptr;
    // Unset: a fresh seed. Tests set one.
    std::optional<quint32> seed;
};

using PiecePtr = std::shared_ptr<PuzzlePiece>;

// A picture cut into a square grid of tiles (2 × 2 up to 4 × 4) that lie
// scattered below the small whole picture; each tile dragged to within 20 px
// of its place on the board snaps into it.
class PuzzleGame : public pyrix::PyrixGame, public pyrix::DragCallbacks {
public:
    static constexpr int kFirstGridSize = 2;
    static constexpr int kLastGridSize = 4;
    static constexpr int kBursts = 5;
    static constexpr int kBurstSpacingMs = 300;
    static const QStringList imagePaths;

    explicit PuzzleGame(PuzzleCallbacks callbacks);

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

    // The game's delays and its screen's; cancelled when the game goes.
    GameTimers& timers() { return timers_; }
    // How many times a picture was decoded, for the tests.
    int decodeCount() const { return decodes_; }

private:
    GameSoundInterface& sound() const;
    double uniform();
    void endDrag();

    PuzzleCallbacks callbacks_;
    std::mt19937 random_;
    GameTimers timers_;
    int decodes_ = 0;
};

} // namespace puzzle
