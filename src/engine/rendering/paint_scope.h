#pragma once

#include "engine/rendering/paint.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

namespace pyrix {

// Applies a paint for one drawing and puts back what it changed when it goes,
// so a shape's blending never leaks into its children. Cheaper than a full
// save()/restore(), which allocates a painter state each frame.
class PaintScope {
public:
    PaintScope(QPainter& canvas, const Paint& paint)
        : canvas_(canvas), pen_(canvas.pen()), brush_(canvas.brush()), mode_(canvas.compositionMode()),
          antialiased_(canvas.testRenderHint(QPainter::Antialiasing))
    {
        paint.applyTo(canvas);
    }
    ~PaintScope()
    {
        canvas_.setPen(pen_);
        canvas_.setBrush(brush_);
        canvas_.setCompositionMode(mode_);
        canvas_.setRenderHint(QPainter::Antialiasing, antialiased_);
    }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

private:
    QPainter& canvas_;
    QPen pen_;
    QBrush brush_;
    QPainter::CompositionMode mode_;
    bool antialiased_;
};

} // namespace pyrix
