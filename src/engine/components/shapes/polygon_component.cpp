/*
 * Turns a vertex list into a filled even-odd path and tests points against the same stored
 * vertices. refreshVertices puts the vertices in counter-clockwise order on screen, shifts them so
 * their smallest x and y are 0, and rebuilds the path that render draws. containsLocalPoint casts
 * a ray to the left and counts edge crossings, with explicit rules for points on an edge and at
 * vertex heights.
 */
#include "engine/components/shapes/polygon_component.h"

#include "engine/rendering/paint_scope.h"

#include <QPainter>
#include <algorithm>
#include <limits>

namespace pyrix {

PolygonComponent::PolygonComponent(std::vector<Vec2> vertices) : PolygonComponent(std::move(vertices), Options{}) {}

PolygonComponent::PolygonComponent(std::vector<Vec2> vertices, const Options& options) : ShapeComponent(options)
{
    // The even-odd rule, the same one the point test uses, so a self-crossing
    // polygon takes taps exactly where it is painted.
    path_.setFillRule(Qt::OddEvenFill);
    refreshVertices(std::move(vertices));
}

void PolygonComponent::refreshVertices(std::vector<Vec2> newVertices)
{
    const std::size_t count = newVertices.size();
    // Twice the signed area, by the shoelace sum. With y pointing down, a positive sum is
    // clockwise on screen: (0,0), (1,0), (1,1) sums to 1 and is reversed.
    double orientation = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2& a = newVertices[i];
        const Vec2& b = newVertices[(i + 1) % count];
        orientation += a.x() * b.y() - b.x() * a.y();
    }
    // A zero sum, as for fewer than three vertices or collinear ones, is reversed too.
    if (orientation >= 0) {
        std::reverse(newVertices.begin(), newVertices.end());
    }

    vertices_.resize(count);
    double minX = std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < count; ++i) {
        vertices_[i] = newVertices[i];
        minX = std::min(minX, newVertices[i].x());
        minY = std::min(minY, newVertices[i].y());
    }
    // For example, (3,5), (7,5), (5,9) are shifted by (3,5) to (0,0), (4,0), (2,4). With no
    // vertices the minima stay infinite, but nothing uses them.
    const Vec2 shift(minX, minY);
    for (Vec2& vertex : vertices_) {
        vertex -= shift;
    }

    path_.clear();
    // With no vertices the path stays empty and nothing is drawn.
    if (count == 0) {
        return;
    }
    path_.moveTo(vertices_.front().toOffset());
    for (std::size_t i = 1; i < count; ++i) {
        path_.lineTo(vertices_[i].toOffset());
    }
    path_.closeSubpath();
}

void PolygonComponent::render(QPainter& canvas)
{
    const PaintScope scope(canvas, paint());
    canvas.drawPath(path_);
}

bool PolygonComponent::containsLocalPoint(const Vec2& point) const
{
    // A box with zero width or height takes no points, whatever the vertices are.
    if (size().x() == 0 || size().y() == 0) {
        return false;
    }
    const double px = point.x();
    const double py = point.y();
    const std::size_t count = vertices_.size();
    int crossings = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2& a = vertices_[i];
        const Vec2& b = vertices_[(i + 1) % count];
        // An edge lying wholly to the right of the point cannot cross a ray going left.
        if (px < a.x() && px < b.x()) {
            continue;
        }
        const double lowY = std::min(a.y(), b.y());
        const double highY = std::max(a.y(), b.y());
        // The edge must span the point's height.
        if (py < lowY || py > highY) {
            continue;
        }
        const bool horizontal = a.y() == b.y();
        // A horizontal edge counts at its left end. Any other edge uses the x where it meets the
        // point's height.
        const double crossingX =
            horizontal ? std::min(a.x(), b.x()) : a.x() + (py - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
        // A point exactly on the edge at that height is inside at once.
        if (px == crossingX) {
            return true;
        }
        // A vertex at the point's height counts only for the edge whose larger y it is. A ray
        // through a vertex where the boundary passes through then counts once, and where the
        // boundary only touches it counts zero or two times. Example: for the square (0,0)-(10,10)
        // and the point (5,5), only the edge at x = 0 counts, giving one crossing, so the point is
        // inside.
        if (px > crossingX && ((py != a.y() && py != b.y()) || horizontal || py == highY)) {
            ++crossings;
        }
    }
    return crossings % 2 == 1;
}

} // namespace pyrix
