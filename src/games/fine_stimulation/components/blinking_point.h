#pragma once

#include "engine/components/shapes/circle_component.h"
#include "engine/timer/timer.h"

#include <optional>

namespace fine_stimulation {

// The red point of the tapping and the connecting game: a disc of radius 15
// with a white rim, centred on its position. Once loaded it blinks every half
// second; the disappearance after `lastBlink` of them is reported through
// blinkedOut(). A demo point stays lit, never pauses and never ends.
class BlinkingPoint : public pyrix::CircleComponent {
public:
    static constexpr double kRadius = 15;
    static constexpr double kBlinkSec = 0.5;
    static constexpr QRgb kFill = 0xFFF44336;

    BlinkingPoint(const pyrix::Vec2& centre, bool isDemo, int lastBlink);

    std::optional<QFuture<void>> onLoad() override;
    void update(double dt) override;
    void render(QPainter& canvas) override;

    void pause();
    void resume();
    void removeFromParent() override;

    bool visible = true;
    int blinkCount = 0;
    const bool isDemo;
    bool isPaused = false;
    // Made when the point loads; a demo point never has one.
    std::optional<pyrix::Timer> blinkTimer;
    pyrix::Paint outlinePaint;

protected:
    virtual void blinkedOut() = 0;

private:
    void startBlinking();
    void blink();

    int lastBlink_;
};

} // namespace fine_stimulation
