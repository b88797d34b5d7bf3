#include "games/binocular_vision/merge_view/flash_dot/components/flash_pattern.h"

#include "common/log.h"

#include <cmath>

namespace flash_dot {

FlashPattern::FlashPattern(GlassesType glassesType, const pyrix::Vec2& position, const pyrix::Vec2& size,
                           double separation, std::optional<quint32> seed)
    : RandomDotPattern(kParameters, glassesType, position, size, separation, seed)
{
    generateAllDots();
}

void FlashPattern::setShapeTypeForTesting(ShapeType shapeType)
{
    shapeType_ = shapeType;
    RandomDotPattern::reset();
}

void FlashPattern::reset()
{
    // One of the three, each as likely.
    shapeType_ = ShapeType(random().bounded(3));
    RandomDotPattern::reset();
}

void FlashPattern::setSeparation(double separation)
{
    printLine(QStringLiteral("separation:%1").arg(separation));
    RandomDotPattern::setSeparation(separation);
}

bool FlashPattern::isInside(ShapeType shape, double x, double y, double a)
{
    switch (shape) {
    case ShapeType::circle:
        return std::sqrt(x * x + y * y) <= a;
    case ShapeType::square:
        return std::abs(x) <= a && std::abs(y) <= a;
    case ShapeType::triangle: {
        // A rhombus with its corners at (0, ±a) and (±1.15a, 0). Its side
        // corners reach past the shape region, where no dot is drawn at all:
        // two small empty wedges flank it.
        if (y < -a || y > a)
            return false;
        const double e = (y + a) / (2 * a) - 0.5;
        return std::abs(x) <= 1.15 * a * (1 - 2 * std::abs(e));
    }
    }
    return false;
}

random_dot::InsideTest FlashPattern::shapeTest() const
{
    return [shape = shapeType_, a = size().x() / 4](double x, double y) { return isInside(shape, x, y, a); };
}

void FlashPattern::update(double dt)
{
    blinkClock_ += 500 * dt;
    hidden_ = std::fmod(blinkClock_, 500.0) > 250;
}

void FlashPattern::render(QPainter& canvas)
{
    if (hidden_)
        return;
    RandomDotPattern::render(canvas);
}

} // namespace flash_dot
