#pragma once

#include "engine/components/mixins/keyboard_events.h"
#include "engine/game/pyrix_game.h"
#include "games/binocular_vision/merge_view/line_fusion/components/fusion_image.h"
#include "games/kit/flash_mixin.h"
#include "games/kit/game_timers.h"
#include "games/kit/screen_services.h"

#include <functional>
#include <memory>

namespace line_fusion {

struct LineFusionCallbacks {
    std::function<void(const QString& text)> onStateChanged;
    // Every press of plus or minus, at a bound too, and every reset.
    std::function<void(double separation)> onSeparationChanged;
    // After every switch of the mode, with divergence true for "散开".
    std::function<void(bool divergence)> onModeChanged;
};

// Two cat pictures, one red and one blue, side by side; the patient moves them
// apart or together in steps of 5 px (0 to 300) and tries to fuse them. The
// mode (divergence or convergence) swaps their colours. A free exercise: no
// score, no time, no end.
class LineFusionGame : public pyrix::PyrixGame, public pyrix::KeyboardEvents, public RedBlueGameMixin {
public:
    static constexpr double kStep = 5;
    static constexpr double kMaxSeparation = 300;
    static constexpr int kPictureDelayMs = 100;
    static constexpr double kPictureSide = 200;

    LineFusionGame(ScreenServices services, LineFusionCallbacks callbacks);
    ~LineFusionGame() override;

    QColor backgroundColor() const override { return QColor::fromRgba(0xFFFF00FF); }
    // The pictures come 100 ms later; until then the controls change the
    // separation and the mode, which the pictures take when they come.
    std::optional<QFuture<void>> onLoad() override;
    void onGameResize(const pyrix::Vec2& size) override;
    void onRemove() override;

    void initializeImages();
    void updateImagePositions();
    void adjustSeparation(bool increase);
    void reset();
    void start();
    // With `change`, switches the mode first; then new pictures in the colours
    // for the glasses and the mode, brought together.
    void freshColor(bool change = true);
    // A first press only: space, arrow up, arrow down, C.
    bool onKeyEvent(const QKeyEvent& event, const QSet<int>& keysPressed) override;

    double separation() const { return separation_; }
    bool divergence() const { return divergence_; }
    // Whether the left picture is red, for the glasses of the record and the mode.
    bool leftIsRed() const;
    const std::shared_ptr<FusionImage>& leftImage() const { return leftImage_; }
    const std::shared_ptr<FusionImage>& rightImage() const { return rightImage_; }
    // The delay of the pictures; removing the game cancels it.
    GameTimers& timers() { return timers_; }

private:
    void makeImages();
    void tellSeparation();

    // Kept as every game keeps them, though the exercise plays no sound and deals nothing.
    ScreenServices services_;
    LineFusionCallbacks callbacks_;
    std::shared_ptr<FusionImage> leftImage_;
    std::shared_ptr<FusionImage> rightImage_;
    double separation_ = 0;
    bool divergence_ = true;
    bool imagesWanted_ = false;
    bool hasCanvas_ = false;
    GameTimers timers_;
};

} // namespace line_fusion
