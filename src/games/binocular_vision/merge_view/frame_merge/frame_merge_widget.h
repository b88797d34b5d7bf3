#pragma once

#include "games/binocular_vision/merge_view/components/fusion_game_screen.h"
#include "games/binocular_vision/merge_view/frame_merge/frame_merge_game.h"

namespace frame_merge {

// The screen of "随机点框图提示" (outlines) and "随机点实体图提示" (filled
// pictures): the fusion frame with the shape's name in the status line and a
// refresh button at the bottom.
class FrameMergeWidget : public merge_view::FusionGameScreen {
    Q_OBJECT
public:
    explicit FrameMergeWidget(ScreenServices services = {}, bool filled = false, QWidget* parent = nullptr);
    FrameMergeGame& game() const { return *game_; }
    QWidget* refreshButton() const { return refreshButton_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeRefreshButton();

    std::shared_ptr<FrameMergeGame> game_;
    QWidget* refreshButton_ = nullptr;
    QWidget* refreshLayer_ = nullptr;
};

} // namespace frame_merge
