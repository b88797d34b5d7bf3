#pragma once

#include "engine/components/core/component.h"
#include "engine/geometry/vec2.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <vector>

namespace hand_eye::pipe {

struct PipeSegment {
    pyrix::Vec2 start;
    pyrix::Vec2 end;

    // To the closest point of the segment.
    double distanceToPoint(const pyrix::Vec2& point) const;
};

// The blue pipe, in game coordinates: straight pieces with square open ends
// and round discs at the joints, so that the bends look curved. It is drawn
// into a picture when its path or width changes, and a frame blits it.
class Pipe : public pyrix::Component {
public:
    static constexpr double kBallRadius = 15;
    static const QColor kColor;

    explicit Pipe(double strokeWidth);

    const std::vector<PipeSegment>& segments() const { return segments_; }
    void setSegments(std::vector<PipeSegment> segments);
    double strokeWidth() const { return strokeWidth_; }
    void setStrokeWidth(double width);
    // How far a ball's centre may stray from the centre line: the half width
    // less the ball's radius, with a margin of a tenth.
    double allowedDistance() const { return (strokeWidth_ / 2 - kBallRadius) * 0.9; }

    bool isPointInPipe(const pyrix::Vec2& point) const;
    void render(QPainter& canvas) override;

private:
    void drawPicture(qreal pixelRatio);

    std::vector<PipeSegment> segments_;
    double strokeWidth_;
    QImage picture_;
    QPointF pictureOrigin_;
    bool pictureStale_ = true;
};

} // namespace hand_eye::pipe
