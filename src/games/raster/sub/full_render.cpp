/*
 * Fills the field with one colour per step. The constructor makes one brush per colour, so render
 * only picks a brush by index.
 */
#include "games/raster/sub/full_render.h"

#include <QPainter>
#include <cmath>

namespace raster {

FullRender::FullRender(ColorList colors) : colors_(std::move(colors))
{
    if (colors_.empty())
        colors_.push_back(colors::black);
    for (QRgb color : colors_)
        brushes_.emplace_back(QColor::fromRgba(color));
}

std::optional<QRgb> FullRender::currentColor() const
{
    if (!current_)
        return std::nullopt;
    return colors_[*current_];
}

void FullRender::update(double dt)
{
    RasterRender::update(dt);
    const int step = int(std::floor(positiveMod(elapsedMs_, 4 * flashStepMs) / flashStepMs));
    // The step runs 0 to 3, and with three colours step 3 wraps back to colour 0.
    current_ = size_t(step) % colors_.size();
}

void FullRender::render(QPainter& canvas, pyrix::PyrixGame&)
{
    // Nothing is drawn before the first update or before a size arrives.
    if (!current_ || !size_)
        return;
    canvas.fillRect(QRectF(0, 0, size_->x(), size_->y()), brushes_[*current_]);
}

} // namespace raster
