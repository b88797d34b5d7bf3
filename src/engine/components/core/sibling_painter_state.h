#pragma once

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <QTransform>

namespace pyrix::detail {

// What one child's drawing may leave on the painter and its next sibling would
// then inherit: the transform, the blending, the opacity, the pen, the brush and
// a clip switched on inside. Taken once for all the children of a parent, where
// QPainter::save() would copy (and allocate) the painter's whole state for each.
// A component that narrows an existing clip puts it back itself.
class SiblingPainterState {
public:
    explicit SiblingPainterState(const QPainter& canvas)
        : transform_(canvas.worldTransform()), pen_(canvas.pen()), brush_(canvas.brush()),
          mode_(canvas.compositionMode()), opacity_(canvas.opacity()), clipping_(canvas.hasClipping())
    {
    }
    SiblingPainterState(const SiblingPainterState&) = delete;
    SiblingPainterState& operator=(const SiblingPainterState&) = delete;

    const QTransform& transform() const { return transform_; }

    // All but the transform, which a positioned child replaces anyway.
    void restoreDrawing(QPainter& canvas) const
    {
        if (canvas.hasClipping() != clipping_)
            canvas.setClipping(clipping_);
        if (canvas.compositionMode() != mode_)
            canvas.setCompositionMode(mode_);
        if (canvas.opacity() != opacity_)
            canvas.setOpacity(opacity_);
        if (canvas.pen() != pen_)
            canvas.setPen(pen_);
        if (canvas.brush() != brush_)
            canvas.setBrush(brush_);
    }

    void restoreAll(QPainter& canvas) const
    {
        restoreDrawing(canvas);
        restoreTransform(canvas);
    }

    void restoreTransform(QPainter& canvas) const
    {
        if (canvas.worldTransform() != transform_)
            canvas.setWorldTransform(transform_);
    }

private:
    QTransform transform_;
    QPen pen_;
    QBrush brush_;
    QPainter::CompositionMode mode_;
    qreal opacity_;
    bool clipping_;
};

// What a parent's walk knows of the painter between two of its children.
struct SiblingWalk {
    // The parent's transform.
    const QTransform& parentTransform;
    // A child drew with a transform of its own and left it on the painter.
    bool transformMoved = false;
    // A child may have left blending, opacity, pen, brush or a clip changed.
    bool drawingMayDiffer = false;
};

} // namespace pyrix::detail
