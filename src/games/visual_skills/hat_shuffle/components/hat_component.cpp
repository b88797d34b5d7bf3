/*
 * Animates and draws one hat of the row. moveTo sets up a half-circle path from where the hat
 * stands to a target. update walks that path with eased progress and steps lift toward targetLift.
 * showBall raises the hat and schedules its lowering through the later_ callback, while hideBall
 * lowers it at once. render keeps a cached picture that paintHat redraws only when lift, ball
 * visibility or size change.
 */
#include "games/visual_skills/hat_shuffle/components/hat_component.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>

namespace hat_shuffle {
namespace {

const QColor kBall = QColor::fromRgba(0xFFF44336);
constexpr double kBallRadius = 20;
// A move that lands within this of its duration has landed: sixty frames a
// second add up their dt with a rounding error.
constexpr double kLandingSlack = 1e-9;

// Cubic ease-in-out on [0, 1]: both halves give 0.5 at p = 0.5, while p = 0.25 gives 0.0625 and p
// = 0.75 gives 0.9375.
double eased(double p) { return p < 0.5 ? 4 * p * p * p : 1 - std::pow(2 - 2 * p, 3) / 2; }

} // namespace

HatComponent::HatComponent(Later later) : later_(std::move(later))
{
    crownGradient_.setColorAt(0, QColor::fromRgba(0xFF4A4A4A));
    crownGradient_.setColorAt(1, QColor::fromRgba(0xFF2A2A2A));
    brimGradient_.setColorAt(0, QColor::fromRgba(0xFF3A3A3A));
    brimGradient_.setColorAt(1, QColor::fromRgba(0xFF1A1A1A));
}

// Starts from the current position, so a call in mid-move begins a new arc from there, with half
// the distance as radius. Example: from (0, 0) to (100, 0) the centre is (50, 0), the angles are π
// and 0, and the loop bumps 0 to 2π. If the target equals the start, both angles are 0 and the hat
// makes a full turn of radius zero, staying put.
void HatComponent::moveTo(const pyrix::Vec2& target)
{
    const pyrix::Vec2 start(position().x(), position().y());
    isMoving = true;
    targetPosition = target;
    startPosition = start;
    moveDuration = kMoveDuration;
    moveElapsed = 0;
    moveProgress = 0;
    const pyrix::Vec2 centre = (start + target) / 2;
    arcCenter = centre;
    arcRadius = start.distanceTo(centre);
    startAngle = std::atan2(start.y() - centre.y(), start.x() - centre.x());
    endAngle = std::atan2(target.y() - centre.y(), target.x() - centre.x());
    // Always the clockwise way round on the screen (y points down): the hat
    // moving right passes above the row, the one moving left below it.
    while (endAngle <= startAngle)
        endAngle += 2 * M_PI;
}

void HatComponent::showBall()
{
    isShowingBall = true;
    targetLift = kRaised;
    // Without a later callback the hat stays raised until hideBall or something else resets
    // targetLift.
    if (!later_)
        return;
    // The hat may have left the game by then.
    std::weak_ptr<HatComponent> self = sharedAs<HatComponent>();
    later_(kShowMs, [self] {
        auto hat = self.lock();
        // Checking isShowingBall lets an earlier hideBall, or the game's lowering that clears it,
        // win over this timer.
        if (!hat || !hat->isShowingBall)
            return;
        hat->targetLift = kDown;
        hat->isShowingBall = false;
    });
}

void HatComponent::hideBall()
{
    isShowingBall = false;
    targetLift = kDown;
}

bool HatComponent::containsPoint(const pyrix::Vec2& point) const
{
    // Box with its top-left corner at position(); the right and bottom edges are outside.
    const double x = point.x() - position().x(), y = point.y() - position().y();
    return x >= 0 && y >= 0 && x < size().x() && y < size().y();
}

void HatComponent::update(double dt)
{
    if (isMoving && targetPosition && arcCenter) {
        moveElapsed += dt;
        const double p = moveElapsed + kLandingSlack >= moveDuration ? 1.0
                                                                       : std::clamp(moveElapsed / moveDuration, 0.0, 1.0);
        moveProgress = p;
        const double angle = startAngle + (endAngle - startAngle) * eased(p);
        setPosition(*arcCenter + pyrix::Vec2(std::cos(angle), std::sin(angle)) * arcRadius);
        if (p >= 1) {
            isMoving = false;
            targetPosition.reset();
            startPosition.reset();
            arcCenter.reset();
        }
    }
    // Lift is the crown's top as a fraction of the height, so smaller is higher. It moves one unit
    // per unit of dt without overshooting, so 0.5 to 0.3 takes 0.2 of dt.
    if (lift < targetLift)
        lift = std::min(targetLift, lift + dt);
    else if (lift > targetLift)
        lift = std::max(targetLift, lift - dt);
}

void HatComponent::render(QPainter& canvas)
{
    // A hat changes its looks only while it rises or comes down; in between,
    // and all through a swap, the same picture is blitted.
    const bool ball = hasBall && (isShowingBall || lift < kDown);
    // Rounded up to whole pixels and at least 1 by 1, so a zero-sized hat still gets a usable
    // image.
    const QSize box(std::max(1, int(std::ceil(size().x()))), std::max(1, int(std::ceil(size().y()))));
    // The exact width is compared too, because a change inside one pixel keeps the same rounded
    // box; the -1 initial values force the first paint.
    if (picture_.size() != box || pictureLift_ != lift || pictureBall_ != ball || pictureWidth_ != size().x()) {
        if (picture_.size() != box)
            picture_ = QImage(box, QImage::Format_ARGB32_Premultiplied);
        picture_.fill(Qt::transparent);
        QPainter painter(&picture_);
        paintHat(painter, ball);
        pictureLift_ = lift;
        pictureBall_ = ball;
        pictureWidth_ = size().x();
    }
    canvas.drawImage(QPointF(0, 0), picture_);
}

void HatComponent::paintHat(QPainter& canvas, bool ball)
{
    const double w = size().x(), h = size().y();
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setPen(Qt::NoPen);
    // Painted first so crown and brim cover it. Down (lift 0.5), the brim is centred at 0.7 h over
    // the ball's centre. Raised (lift 0.3), the brim sits at 0.5 h and the ball shows below.
    if (ball) {
        canvas.setBrush(kBall);
        canvas.drawEllipse(QPointF(w / 2, 0.7 * h), kBallRadius, kBallRadius);
    }
    const QRectF brim(w / 2 - 0.45 * w, h * (lift + 0.2) - 0.05 * h, 0.9 * w, 0.1 * h);
    canvas.setBrush(QColor(0, 0, 0, 77));
    canvas.drawEllipse(brim.translated(0, 2));

    crown_.clear();
    crown_.moveTo(w / 2 - 0.3 * w, h * lift);
    crown_.lineTo(w / 2 + 0.3 * w, h * lift);
    crown_.lineTo(w / 2 + 0.4 * w, h * (lift + 0.2));
    crown_.lineTo(w / 2 - 0.4 * w, h * (lift + 0.2));
    crown_.closeSubpath();
    crownGradient_.setStart(0, h * lift);
    crownGradient_.setFinalStop(0, h * lift + 0.2 * h);
    canvas.setBrush(crownGradient_);
    canvas.drawPath(crown_);

    brimGradient_.setStart(0, brim.top());
    brimGradient_.setFinalStop(0, brim.bottom());
    canvas.setBrush(brimGradient_);
    canvas.drawEllipse(brim);

    canvas.setBrush(Qt::NoBrush);
    canvas.setPen(QPen(QColor(255, 255, 255, 77), 2));
    canvas.drawPath(crown_);
    canvas.drawEllipse(brim);

    canvas.setPen(Qt::NoPen);
    canvas.setBrush(QColor(255, 255, 255, 102));
    canvas.drawEllipse(QPointF(0.35 * w, h * (lift + 0.05)), 0.05 * w, 0.05 * w);
}

} // namespace hat_shuffle
