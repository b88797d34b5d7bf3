#pragma once

#include "engine/components/position_component.h"
#include "engine/rendering/paint.h"

#include <QImage>

namespace find_difference {

// The ring around a found difference, pure red or blue and multiplied; it
// stays until the next layout. The ring is drawn once into a picture that
// every frame blits: a level has up to 64 pairs of them.
class CircleEffect : public pyrix::PositionComponent {
public:
    CircleEffect(bool isRed, const pyrix::Vec2& position, const pyrix::Vec2& size);
    const bool isRed;
    void render(QPainter& canvas) override;

private:
    pyrix::Paint paint_;
    QImage ring_;
};

// The mark of a wrong tap: a red circle with a cross that fades out in 1.25 s
// and then removes itself.
class WrongMarkEffect : public pyrix::PositionComponent {
public:
    static constexpr double kFadeRate = 0.8; // opacity lost per second

    WrongMarkEffect(const pyrix::Vec2& position, const pyrix::Vec2& size);
    double opacity = 1;
    void update(double dt) override;
    void render(QPainter& canvas) override;

private:
    pyrix::Paint paint_;
};

// Holds the wrong marks, which fade every frame, apart from the still scene.
// The game draws it over the picture of that scene; while the scene itself is
// drawn it draws nothing.
class MarkLayer : public pyrix::Component {
public:
    bool hidden = false;
    void renderTree(QPainter& canvas) override
    {
        if (!hidden)
            Component::renderTree(canvas);
    }
};

// The line between the two halves.
class DividerLine : public pyrix::PositionComponent {
public:
    DividerLine(const pyrix::Vec2& position, const pyrix::Vec2& size);
    pyrix::Paint paint;
    void render(QPainter& canvas) override;
};

} // namespace find_difference
