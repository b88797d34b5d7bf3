#pragma once

#include "games/fine_stimulation/memory_match/memory_match_game.h"
#include "games/kit/game_screen_frame.h"

#include <memory>
#include <optional>

class StrokeText;

namespace memory_match {

// The screen of "记忆找相同": the cards over the raster, the time played and
// the help button on the left, the memorising countdown at the top, and the
// instructions and result cards in the overlay slot.
class MemoryMatchWidget : public GameScreenFrame {
    Q_OBJECT
public:
    explicit MemoryMatchWidget(ScreenServices services = {}, QWidget* parent = nullptr);
    ~MemoryMatchWidget() override;

    MemoryMatchGame& game() const { return *game_; }
    // The preview count of the last report, none once a report came without one.
    std::optional<int> countdown() const { return countdown_; }
    StrokeText* countdownText() const { return countdownText_; }
    StrokeText* elapsedText() const { return elapsedText_; }

    void showTutorial();

protected:
    void afterFirstFrame() override { showTutorial(); }

private:
    void onScoreUpdate(std::optional<int> countdown);
    void showGameOverDialog();
    void refreshTexts();

    std::shared_ptr<MemoryMatchGame> game_;
    std::optional<int> countdown_;
    qint64 elapsedMs_ = 0;
    StrokeText* countdownText_ = nullptr;
    StrokeText* elapsedText_ = nullptr;
};

} // namespace memory_match
