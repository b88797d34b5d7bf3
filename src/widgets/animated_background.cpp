/*
 * Drives the home page's background shapes. ShapeField holds twenty random shapes, and advance()
 * replays each half-second step and each pending replacement in time order. AnimatedBackground
 * runs a 16 ms timer only while it is shown, advances the field by its clock, and marks dirty only
 * the bounds of shapes whose identity, position or opacity changed. Painting caches each shape as
 * a full-opacity sprite and draws it at the current opacity. The field's times and the widget's
 * clock must share one millisecond timeline, because opacity subtracts one from the other.
 */
#include "widgets/animated_background.h"

#include "common/utils/common_util.h"
#include "common/widget/rect_by_rect.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimerEvent>
#include <algorithm>
#include <cmath>

namespace {
constexpr int kFrameMs = 16;
// After a long pause (the page covered) the steps missed are not replayed one by one.
constexpr qint64 kMaxCatchUpMs = 2000;
} // namespace

const std::vector<QColor>& AnimatedShape::palette()
{
    // Built once, on the first call; every colour gets kBaseAlpha so the shapes stay faint.
    static const std::vector<QColor> colours = [] {
        const QRgb rgb[] = {0xF44336, 0xE91E63, 0x9C27B0, 0x673AB7, 0x3F51B5, 0x2196F3,
                            0x03A9F4, 0x00BCD4, 0x009688, 0x4CAF50, 0x8BC34A, 0xCDDC39,
                            0xFFEB3B, 0xFFC107, 0xFF9800, 0xFF5722, 0x795548, 0x607D8B};
        std::vector<QColor> list;
        for (QRgb c : rgb) {
            QColor colour(c);
            colour.setAlpha(kBaseAlpha);
            list.push_back(colour);
        }
        return list;
    }();
    return colours;
}

AnimatedShape AnimatedShape::random(QRandomGenerator& rng, qint64 now)
{
    AnimatedShape shape;
    shape.x = rng.generateDouble();
    shape.y = rng.generateDouble();
    // size falls in [30, 80). It is a radius or half-side, so a shape spans 60 to 160 pixels.
    shape.size = 30 + 50 * rng.generateDouble();
    shape.color = palette()[rng.bounded(int(palette().size()))];
    // bounded(3) yields 0 to 2, one value per ShapeType enumerator in declaration order.
    shape.shape = static_cast<ShapeType>(rng.bounded(3));
    shape.createdAt = now;
    return shape;
}

double AnimatedShape::opacity(qint64 now) const
{
    const qint64 age = now - createdAt;
    // During the fade-in, an age of 250 gives 250 / 500 = 0.5. A negative age, from a shape
    // created after now, clamps to 0.
    if (age < kFadeMs)
        return std::max<qint64>(0, age) / double(kFadeMs);
    // The fade-out applies only once the fade-in is over. At fadeStartedAt + 250 it gives 0.5, and
    // from + 500 it stays 0 until replace() swaps the shape.
    if (fading && fadeStartedAt)
        return 1.0 - std::clamp((now - *fadeStartedAt) / double(kFadeMs), 0.0, 1.0);
    return 1.0;
}

ShapeField::ShapeField(qint64 now, QRandomGenerator rng) : rng_(rng), nextStepAt_(now + kStepMs)
{
    for (int i = 0; i < kCount; ++i)
        shapes_.push_back(AnimatedShape::random(rng_, now));
}

void ShapeField::advance(qint64 now)
{
    // When the field is more than 2 s behind, every pending replacement fires at once, stamped
    // now, so those shapes fade in from this moment. The step schedule then restarts from now
    // instead of running each missed step.
    if (now - nextStepAt_ > kMaxCatchUpMs) {
        for (const Replacement& r : std::vector<Replacement>(std::move(pending_)))
            replace({now, r.index});
        pending_.clear();
        nextStepAt_ = now;
    }
    for (;;) {
        // A step's replacements were scheduled before the next step's wait began,
        // so at the same moment they come first.
        auto due = std::min_element(pending_.begin(), pending_.end(),
                                    [](const Replacement& a, const Replacement& b) { return a.dueAt < b.dueAt; });
        // Each pass handles a single event, a replacement or a step, and then scans again. This
        // way the replacements a step has just scheduled are considered on the next pass.
        if (due != pending_.end() && due->dueAt <= now && due->dueAt <= nextStepAt_) {
            const Replacement r = *due;
            pending_.erase(due);
            replace(r);
        } else if (nextStepAt_ <= now) {
            step(nextStepAt_);
            nextStepAt_ += kStepMs;
        } else {
            break;
        }
    }
}

void ShapeField::step(qint64 at)
{
    // Two to four picks are made. The same index can be drawn twice in one step, which queues two
    // replacements for one place.
    const int picks = 2 + int(rng_.bounded(3));
    for (int i = 0; i < picks; ++i) {
        const int index = int(rng_.bounded(kCount));
        shapes_[size_t(index)].fading = true;
        shapes_[size_t(index)].fadeStartedAt = at;
        // A replacement is due one fade length after its step, the moment the shape's opacity
        // reaches 0.
        pending_.push_back({at + AnimatedShape::kFadeMs, index});
    }
}

void ShapeField::replace(const Replacement& replacement)
{
    // The new shape's createdAt is the due time, not the current time, so its fade-in is measured
    // from when the old shape vanished.
    shapes_[size_t(replacement.index)] = AnimatedShape::random(rng_, replacement.dueAt);
}

namespace {

void fillShape(QPainter& painter, const AnimatedShape& shape, QPointF centre, const QColor& colour)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.save();
    painter.translate(centre);
    const double s = shape.size;
    // The triangle's vertices sit on the circle of radius s at the top, (0, −s), and at
    // (±s·cos30°, s·sin30°). Since y grows downward, the apex points up.
    const double c30 = std::cos(M_PI / 6), s30 = std::sin(M_PI / 6);
    switch (shape.shape) {
    case ShapeType::circle:
        painter.drawEllipse(QPointF(0, 0), s, s);
        break;
    case ShapeType::square:
        painter.drawRect(QRectF(-s, -s, 2 * s, 2 * s));
        break;
    case ShapeType::triangle: {
        QPainterPath path;
        path.moveTo(0, -s);
        path.lineTo(s * c30, s * s30);
        path.lineTo(-s * c30, s * s30);
        path.closeSubpath();
        painter.drawPath(path);
        break;
    }
    }
    painter.restore();
}

} // namespace

void paintShapes(QPainter& painter, QSizeF area, const std::vector<AnimatedShape>& shapes, qint64 now)
{
    for (const AnimatedShape& shape : shapes) {
        const double o = shape.opacity(now);
        if (o <= 0)
            continue;
        QColor colour = shape.color;
        // The palette alpha is scaled by the opacity, for example 38 × 0.5 rounds to 19.
        colour.setAlpha(int(std::lround(shape.color.alpha() * o)));
        fillShape(painter, shape, QPointF(shape.x * area.width(), shape.y * area.height()), colour);
    }
}

AnimatedBackground::AnimatedBackground(QWidget* parent)
    : AnimatedBackground(monotonicMs, QRandomGenerator::securelySeeded(), parent)
{
}

AnimatedBackground::AnimatedBackground(Clock clock, QRandomGenerator rng, QWidget* parent)
    : QWidget(parent), clock_(std::move(clock)), field_(clock_(), rng)
{
    // Records the construction time, so the first frame compares old opacities at this moment.
    lastFrameMs_ = clock_();
    // Clicks and taps pass through to the widgets beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void AnimatedBackground::showEvent(QShowEvent*)
{
    // The guard keeps repeated show events from starting a second timer.
    if (!frameTimer_)
        frameTimer_ = startTimer(kFrameMs, Qt::PreciseTimer);
}

// Covered by another page, it neither ticks nor paints.
void AnimatedBackground::hideEvent(QHideEvent*)
{
    if (frameTimer_)
        killTimer(frameTimer_);
    frameTimer_ = 0;
}

// Repaints only where a shape changes this frame: most of the time the few that
// fade, not the whole page.
void AnimatedBackground::timerEvent(QTimerEvent* event)
{
    // Events from any other timer on this widget are ignored.
    if (event->timerId() != frameTimer_)
        return;
    before_ = field_.shapes(); // into the last frame's storage: no allocation per frame
    const std::vector<AnimatedShape>& before = before_;
    const qint64 now = clock_();
    field_.advance(now);
    QRegion dirty;
    for (size_t i = 0; i < before.size(); ++i) {
        const AnimatedShape& old = before[i];
        const AnimatedShape& shape = field_.shapes()[i];
        const bool replaced = shape.createdAt != old.createdAt || shape.x != old.x || shape.y != old.y;
        // Old opacity is taken at the previous frame's time and new opacity at now. A fully shown
        // shape that was not picked reads 1.0 both times and dirties nothing. When a place
        // changes, both the old and the new bounds are dirtied, so the old shape gets erased.
        if (replaced || shape.opacity(now) != old.opacity(lastFrameMs_)) {
            dirty += shapeBounds(old);
            dirty += shapeBounds(shape);
        }
    }
    lastFrameMs_ = now;
    if (!dirty.isEmpty())
        update(dirty);
}

QRect AnimatedBackground::shapeBounds(const AnimatedShape& shape) const
{
    const double cx = shape.x * width(), cy = shape.y * height();
    // The two extra pixels cover antialiasing past the nominal extent, and the +1 keeps the rect
    // symmetric about the truncated centre.
    const int r = int(std::ceil(shape.size)) + 2;
    return QRect(int(cx) - r, int(cy) - r, 2 * r + 1, 2 * r + 1);
}

// A large antialiased fill is shared out to Qt's thread pool, which costs more
// in hand-offs than the twenty faint shapes are worth every frame. Each shape is
// therefore filled once, into its own picture, and blitted at its opacity.
const AnimatedBackground::Sprite& AnimatedBackground::spriteOf(size_t index, const AnimatedShape& shape)
{
    // Sized lazily to the field on the first paint.
    if (sprites_.size() != field_.shapes().size())
        sprites_.resize(field_.shapes().size());
    Sprite& sprite = sprites_[index];
    const QPointF centre(shape.x * width(), shape.y * height());
    const qreal dpr = devicePixelRatioF();
    // The cache hits only for the same shape instance at the same pixel centre and ratio, so a
    // resize or a move to a screen with another ratio rebuilds the sprite.
    if (sprite.createdAt == shape.createdAt && sprite.centre == centre && sprite.size == shape.size
        && sprite.dpr == dpr)
        return sprite;
    const QRect bounds = shapeBounds(shape);
    sprite = {shape.createdAt, centre, shape.size, dpr, bounds.topLeft(), QImage()};
    // The image is sized in device pixels, so bounds of 165 × 165 at ratio 2.0 give 330 × 330.
    // Tagging it with the ratio makes drawImage place it in logical coordinates.
    sprite.image = QImage((QSizeF(bounds.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    sprite.image.setDevicePixelRatio(dpr);
    sprite.image.fill(Qt::transparent);
    QPainter painter(&sprite.image);
    // Filled at the colour's own alpha; the painter's opacity fades it later, at paint time.
    fillShape(painter, shape, centre - QPointF(bounds.topLeft()), shape.color);
    return sprite;
}

void AnimatedBackground::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const qint64 now = clock_();
    for (size_t i = 0; i < field_.shapes().size(); ++i) {
        const AnimatedShape& shape = field_.shapes()[i];
        const double o = shape.opacity(now);
        const QRegion dirty = event->region().intersected(shapeBounds(shape));
        // Invisible shapes and shapes outside the repaint region are skipped before any sprite is
        // built.
        if (o <= 0 || dirty.isEmpty())
            continue;
        const Sprite& sprite = spriteOf(i, shape);
        // The colour's own alpha scaled by the opacity, to the nearest step.
        painter.setOpacity(std::lround(shape.color.alpha() * o) / double(shape.color.alpha()));
        // The callback ignores the rectangle it is given and draws the whole sprite each time.
        paintRectByRect(painter, dirty, [&](const QRect&) { painter.drawImage(sprite.topLeft, sprite.image); });
    }
}
