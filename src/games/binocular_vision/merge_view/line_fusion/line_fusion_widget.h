#pragma once

#include "games/binocular_vision/merge_view/components/fusion_states.h"
#include "games/binocular_vision/merge_view/line_fusion/line_fusion_game.h"
#include "games/kit/game_screen_frame.h"

#include <memory>

class BLTextView;
class QLabel;

namespace line_fusion {

// The screen of "线条融合": a side column with the distance, the mode button
// and the help button; the game on a magenta card with refresh, minus and plus
// below; the instructions first, then the glasses.
class LineFusionWidget : public GameScreenFrame {
    Q_OBJECT
public:
    // The game view lies this far inside the card, so that its square corners
    // stay within the card's rounded ones.
    static constexpr int kCardRadius = 12;
    static constexpr int kViewInset = 4;

    explicit LineFusionWidget(ScreenServices services = {}, QWidget* parent = nullptr);

    LineFusionGame& game() const { return *game_; }
    QLabel* separationLabel() const { return separationLabel_; }
    QLabel* modeLabel() const { return modeLabel_; }
    BLTextView* modeButton() const { return modeButton_; }
    QWidget* refreshButton() const { return refreshButton_; }
    QWidget* minusButton() const { return minusButton_; }
    QWidget* plusButton() const { return plusButton_; }
    // The magenta card the game lies on.
    QWidget* gameCard() const { return gameCard_; }
    const QString& statusValue() const { return statusValue_; }

    void showTutorial();

protected:
    void afterFirstFrame() override;
    void layoutExtraLayers() override;
    QRect gameViewGeometry() const override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showSeparation(double separation);
    void showMode(bool divergence);

    std::shared_ptr<LineFusionGame> game_;
    QWidget* gameCard_ = nullptr;
    QWidget* controls_ = nullptr;
    QWidget* texts_ = nullptr;
    QLabel* separationLabel_ = nullptr;
    QLabel* modeLabel_ = nullptr;
    BLTextView* modeButton_ = nullptr;
    QWidget* refreshButton_ = nullptr;
    QWidget* minusButton_ = nullptr;
    QWidget* plusButton_ = nullptr;
    QString statusValue_ = merge_view::kReadyToStart;
};

} // namespace line_fusion
