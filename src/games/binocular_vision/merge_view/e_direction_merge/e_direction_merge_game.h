#pragma once

#include "engine/components/mixins/keyboard_events.h"
#include "engine/game/pyrix_game.h"
#include "games/binocular_vision/merge_view/e_direction_merge/components/e_pattern.h"
#include "games/binocular_vision/merge_view/random_dot/fusion_callbacks.h"
#include "games/binocular_vision/merge_view/random_dot/separation.h"

#include <memory>

namespace e_direction_merge {

// The patient tells on which side the hidden E is open. A right answer draws the
// two pictures 10 px further apart (harder to fuse), a wrong one 10 px closer;
// every answer brings a new E with new dots.
class EDirectionMergeGame : public pyrix::PyrixGame, public pyrix::KeyboardEvents {
public:
    static constexpr double kStartSeparation = 4.0;

    explicit EDirectionMergeGame(random_dot::FusionCallbacks callbacks);

    QColor backgroundColor() const override { return QColor::fromRgba(0xFFFF00FF); }
    std::optional<QFuture<void>> onLoad() override;

    void start();
    virtual void resetGame();
    void newRound();
    // New colours for the same dots.
    void setGlassesType(GlassesType glassesType);
    // Reads the keys held after every key event: space restarts, else the first
    // held arrow of up, down, left, right answers.
    bool onKeyEvent(const QKeyEvent& event, const QSet<int>& keysPressed) override;
    virtual void handleDirectionInput(Direction answer);

    // Keys count only while started; the screen clears it while its settings dialog is open.
    bool isStarted = false;
    GlassesType glassesType() const { return glassesType_; }
    double separation() const { return separation_; }
    Direction direction() const { return direction_; }
    // Null until the game is loaded.
    const std::shared_ptr<EPattern>& pattern() const { return pattern_; }
    random_dot::SeparationNotifier& separationNotifier() { return separationNotifier_; }

private:
    void setSeparation(double separation);
    void showNewDirection();

    random_dot::FusionCallbacks callbacks_;
    GlassesType glassesType_ = GlassesType::redBlue;
    std::shared_ptr<EPattern> pattern_;
    double separation_ = kStartSeparation;
    Direction direction_ = Direction::up;
    random_dot::SeparationNotifier separationNotifier_{kStartSeparation};
};

} // namespace e_direction_merge
