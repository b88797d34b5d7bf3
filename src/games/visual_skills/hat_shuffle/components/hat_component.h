#pragma once

#include "engine/components/position_component.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <functional>
#include <optional>

namespace hat_shuffle {

// One hat of the row: it swaps places along a half circle, rises to show
// what lies under it and comes down again.
class HatComponent : public pyrix::PositionComponent {
public:
    static constexpr double kMoveDuration = 0.5;
    static constexpr double kDown = 0.5;
    static constexpr double kRaised = 0.3;
    static constexpr int kShowMs = 2000;

    // `later` runs a step after some milliseconds on the game's timers, so that
    // a new game cancels it.
    using Later = std::function<void(int ms, std::function<void()> step)>;
    explicit HatComponent(Later later);

    bool hasBall = false;
    bool isMoving = false;
    std::optional<pyrix::Vec2> targetPosition;
    double moveProgress = 0;
    std::optional<pyrix::Vec2> startPosition;
    double moveDuration = 0;
    double moveElapsed = 0;
    std::optional<pyrix::Vec2> arcCenter;
    double arcRadius = 0;
    double startAngle = 0;
    double endAngle = 0;
    double lift = kDown;
    double targetLift = kDown;
    bool isShowingBall = false;

    void moveTo(const pyrix::Vec2& target);
    // Raises the hat, and lowers it 2 s later unless it was lowered meanwhile.
    void showBall();
    void hideBall();
    bool containsPoint(const pyrix::Vec2& point) const;

    void update(double dt) override;
    void render(QPainter& canvas) override;

    // The picture blitted by render, drawn again when the hat's looks change.
    const QImage& picture() const { return picture_; }

private:
    void paintHat(QPainter& canvas, bool ball);

    Later later_;
    QImage picture_;
    double pictureLift_ = -1;
    double pictureWidth_ = -1;
    bool pictureBall_ = false;
    QPainterPath crown_;
    QLinearGradient crownGradient_;
    QLinearGradient brimGradient_;
};

} // namespace hat_shuffle
