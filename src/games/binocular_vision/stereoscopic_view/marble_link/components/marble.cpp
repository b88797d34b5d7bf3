/*
 * Gives each marble its depth, passed as an int to the shared depth piece, and draws a thin black
 * ring when it is selected.
 */
#include "games/binocular_vision/stereoscopic_view/marble_link/components/marble.h"

#include <QPainter>

namespace marble_link {

// inPlane, middle and deep are 0, 1 and 2, so their separations are 0, 5 and 10 px.
double separation(MarbleDepth depth) { return 5.0 * int(depth); }

Marble::Marble(MarbleDepth depth, const pyrix::Vec2& gridPosition, const pyrix::Vec2& position,
               const pyrix::Vec2& size, std::shared_ptr<const stereoscopic_view::DepthPictures> pictures)
    : DepthPiece(int(depth), gridPosition, position, size, std::move(pictures)), depth(depth)
{
}

void Marble::renderSelection(QPainter& canvas, double w)
{
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setPen(QPen(QColor::fromRgba(0xFF000000), 1));
    canvas.setBrush(Qt::NoBrush);
    // A circle of diameter w centred in the w×w square, touching each of its edges; the pen is
    // opaque black, 1 px.
    canvas.drawEllipse(QPointF(w / 2, w / 2), w / 2, w / 2);
}

} // namespace marble_link
