#pragma once

#include "games/binocular_vision/stereoscopic_view/components/stereo_game_screen.h"
#include "games/binocular_vision/stereoscopic_view/e_direction_random_dot/e_direction_random_dot_game.h"

#include <QToolButton>
#include <array>

namespace e_direction_random_dot {

// The screen of "动态随机点（E方向）": the glasses after the first frame, then
// the instructions; the arrow keys or the pad at the bottom right answer. The
// settings button works at any time and brings a new E and the instructions.
class EDirectionRandomDotWidget : public stereoscopic_view::StereoGameScreen {
    Q_OBJECT
public:
    static constexpr int kPadInset = 32;

    explicit EDirectionRandomDotWidget(ScreenServices services = {}, QWidget* parent = nullptr);
    EDirectionRandomDotGame& game() const { return *game_; }
    // The pad's buttons by direction (up, down, left, right).
    QToolButton* padButton(Direction direction) const { return padButtons_[size_t(direction)]; }

protected:
    void startGame() override { game_->start(); }
    void setGlassesType(GlassesType glasses) override { game_->setGlassesType(glasses); }
    void layoutExtraLayers() override;

private:
    QWidget* buildDirectionControls();

    std::shared_ptr<EDirectionRandomDotGame> game_;
    QWidget* pad_ = nullptr;
    std::array<QToolButton*, 4> padButtons_{};
};

} // namespace e_direction_random_dot
