#pragma once

#include "engine/rendering/color_filter.h"

#include <QColor>
#include <QPainter>
#include <optional>

namespace pyrix {

// How a shape is drawn: its colour, filled or stroked, the stroke width, how it
// blends with what lies under it, and an optional colour filter. A plain value.
class Paint {
public:
    enum class Style { fill, stroke };

    Paint() = default;
    explicit Paint(const QColor& color, Style style = Style::fill) : color_(color), style_(style) {}
    static Paint stroke(const QColor& color, double width)
    {
        Paint paint(color, Style::stroke);
        paint.setStrokeWidth(width);
        return paint;
    }

    const QColor& color() const { return color_; }
    void setColor(const QColor& color);
    Style style() const { return style_; }
    void setStyle(Style style) { style_ = style; }
    // 0 draws a hairline of one device pixel.
    double strokeWidth() const { return strokeWidth_; }
    void setStrokeWidth(double width) { strokeWidth_ = width; }
    QPainter::CompositionMode compositionMode() const { return compositionMode_; }
    void setCompositionMode(QPainter::CompositionMode mode) { compositionMode_ = mode; }
    const std::optional<ColorFilter>& colorFilter() const { return colorFilter_; }
    void setColorFilter(const std::optional<ColorFilter>& filter);
    bool isAntiAlias() const { return antiAlias_; }
    void setAntiAlias(bool on) { antiAlias_ = on; }

    // The colour after the filter; worked out when colour or filter change, not per draw.
    const QColor& drawnColor() const { return colorFilter_ ? filteredColor_ : color_; }

    // Sets pen, brush, composition mode and antialiasing for a drawing with this
    // paint. Callers put the painter back afterwards (PaintScope does).
    void applyTo(QPainter& canvas) const;

private:
    void refreshFilteredColor();

    QColor color_{0xFF, 0xFF, 0xFF};
    Style style_ = Style::fill;
    double strokeWidth_ = 0;
    QPainter::CompositionMode compositionMode_ = QPainter::CompositionMode_SourceOver;
    std::optional<ColorFilter> colorFilter_;
    QColor filteredColor_;
    bool antiAlias_ = true;
};

} // namespace pyrix
