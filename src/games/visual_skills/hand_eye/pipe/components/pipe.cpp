/*
 * Holds the pipe's path and width, tests whether a ball centre stays inside it, and draws it.
 * Drawing is cached: setSegments and a real change of width mark the picture stale, and render
 * repaints it into an image only then or when the device pixel ratio has changed, otherwise it
 * blits the cached image at its origin. The hit test compares a point's distance from the
 * segments' centre lines with allowedDistance.
 */
#include "games/visual_skills/hand_eye/pipe/components/pipe.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace hand_eye::pipe {

const QColor Pipe::kColor = QColor::fromRgba(0xFF64B5F6);

// Projects the point onto the segment, with t clamped to 0…1 so that beyond an end it measures to
// that end: start (0,0), end (10,0), point (15,3) gives t = 1.5 → 1, so the distance to (10,0) is
// about 5.83.
double PipeSegment::distanceToPoint(const pyrix::Vec2& point) const
{
    const double dx = end.x() - start.x();
    const double dy = end.y() - start.y();
    const double lengthSquared = dx * dx + dy * dy;
    double t = 0;
    // A zero-length segment keeps t at 0 and measures to its start, with no division by zero.
    if (lengthSquared > 0)
        t = std::clamp(((point.x() - start.x()) * dx + (point.y() - start.y()) * dy) / lengthSquared, 0.0, 1.0);
    return std::hypot(point.x() - (start.x() + t * dx), point.y() - (start.y() + t * dy));
}

Pipe::Pipe(double strokeWidth) : strokeWidth_(strokeWidth) {}

void Pipe::setSegments(std::vector<PipeSegment> segments)
{
    segments_ = std::move(segments);
    pictureStale_ = true;
}

void Pipe::setStrokeWidth(double width)
{
    // The same width keeps the cached picture, so a reset at the same level draws nothing again.
    if (width == strokeWidth_)
        return;
    strokeWidth_ = width;
    pictureStale_ = true;
}

bool Pipe::isPointInPipe(const pyrix::Vec2& point) const
{
    const double allowed = allowedDistance();
    // A stroke no wider than the ball, at most 30, leaves no room, and no point counts as inside;
    // level widths of 50 and 60 allow 9 and 13.5.
    if (allowed <= 0)
        return false;
    for (size_t i = 0; i < segments_.size(); ++i) {
        if (segments_[i].distanceToPoint(point) <= allowed)
            return true;
        if (i + 1 < segments_.size() && segments_[i].end == segments_[i + 1].start &&
            segments_[i].end.distanceTo(point) <= allowed)
            return true;
    }
    return false;
}

void Pipe::drawPicture(qreal pixelRatio)
{
    // Cleared first, so an empty path also counts as drawn.
    pictureStale_ = false;
    if (segments_.empty()) {
        // A null image makes render draw nothing.
        picture_ = QImage();
        return;
    }
    const double half = strokeWidth_ / 2;
    double left = segments_.front().start.x(), right = left;
    double top = segments_.front().start.y(), bottom = top;
    for (const PipeSegment& segment : segments_) {
        for (const pyrix::Vec2* point : {&segment.start, &segment.end}) {
            left = std::min(left, point->x());
            right = std::max(right, point->x());
            top = std::min(top, point->y());
            bottom = std::max(bottom, point->y());
        }
    }
    // A pixel of room for the antialiased edge.
    pictureOrigin_ = QPointF(std::floor(left - half - 1), std::floor(top - half - 1));
    // The image is sized in device pixels, rounded up: a logical extent of 100.4 at ratio 2 gives
    // 201.
    const QSizeF extent(right + half + 1 - pictureOrigin_.x(), bottom + half + 1 - pictureOrigin_.y());
    picture_ = QImage(int(std::ceil(extent.width() * pixelRatio)), int(std::ceil(extent.height() * pixelRatio)),
                      QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, drawImage maps the image back to its logical size, sharp on high-density
    // screens.
    picture_.setDevicePixelRatio(pixelRatio);
    picture_.fill(Qt::transparent);
    QPainter painter(&picture_);
    painter.setRenderHint(QPainter::Antialiasing);
    // Shifts game coordinates so that the box's top-left lands at the image's corner.
    painter.translate(-pictureOrigin_);
    // Qt's default square cap would lengthen each open end by half the width.
    painter.setPen(QPen(kColor, strokeWidth_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    for (const PipeSegment& segment : segments_)
        painter.drawLine(QPointF(segment.start.x(), segment.start.y()), QPointF(segment.end.x(), segment.end.y()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kColor);
    // Each line is drawn on its own with flat caps, so two pieces meeting at an angle leave a
    // notch; a disc of half the width at each shared joint fills it.
    for (size_t i = 0; i + 1 < segments_.size(); ++i) {
        if (segments_[i].end == segments_[i + 1].start)
            painter.drawEllipse(QPointF(segments_[i].end.x(), segments_[i].end.y()), half, half);
    }
}

void Pipe::render(QPainter& canvas)
{
    // A painter with no device draws at ratio 1.
    const qreal ratio = canvas.device() ? canvas.device()->devicePixelRatioF() : 1.0;
    // A ratio change, for example a move to a screen with another scale, repaints the picture too.
    if (pictureStale_ || (!picture_.isNull() && picture_.devicePixelRatio() != ratio))
        drawPicture(ratio);
    if (!picture_.isNull())
        canvas.drawImage(pictureOrigin_, picture_);
}

} // namespace hand_eye::pipe
