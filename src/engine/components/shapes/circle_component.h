#pragma once

#include "engine/components/shapes/shape_component.h"

namespace pyrix {

// A disc of the box's inscribed radius, drawn at the centre of its box.
class CircleComponent : public ShapeComponent {
public:
    struct Options {
        double radius = 0;
        std::optional<Vec2> position;
        // Opaque white when absent.
        std::optional<Paint> paint;
        Anchor anchor = Anchor::topLeft;
        qint64 priority = 0;
    };

    CircleComponent();
    explicit CircleComponent(const Options& options);

    // min(width, height) / 2.
    double radius() const;
    // Half the size, read from the size on every use, so it is right before any
    // load and for subclasses whose onLoad never reaches this class.
    Vec2 center() const { return Vec2(size().x() / 2, size().y() / 2); }

    void render(QPainter& canvas) override;
    // The closed disc of the box's width: the boundary counts as inside.
    bool containsLocalPoint(const Vec2& point) const override;
};

} // namespace pyrix
