#pragma once

#include "engine/components/shapes/shape_component.h"

#include <QPainterPath>
#include <vector>

namespace pyrix {

// A filled polygon. Its vertices are kept counter-clockwise on screen and
// shifted so that their smallest x and smallest y are 0; its size is whatever
// it was given and never follows the vertices.
class PolygonComponent : public ShapeComponent {
public:
    explicit PolygonComponent(std::vector<Vec2> vertices);
    PolygonComponent(std::vector<Vec2> vertices, const Options& options);

    const std::vector<Vec2>& vertices() const { return vertices_; }
    const QPainterPath& path() const { return path_; }
    bool shrinkToBounds() const { return shrinkToBounds_; }

    // Takes over the new vertices (reversed when clockwise, then shifted to
    // start at (0, 0)) and rebuilds the path. Size and position stay.
    void refreshVertices(std::vector<Vec2> newVertices);

    void render(QPainter& canvas) override;
    // Even-odd with a ray to the left of the point. A point on a sloped or
    // vertical edge is inside; a vertex on the ray counts only for the edge of
    // which it is the lower end; a horizontal edge at the point's height counts
    // as one crossing when the point lies right of its left end.
    bool containsLocalPoint(const Vec2& point) const override;

private:
    std::vector<Vec2> vertices_;
    QPainterPath path_;
    bool shrinkToBounds_ = false;
};

} // namespace pyrix
