#pragma once

#include "engine/text/text_style.h"

#include <QPointF>
#include <QString>
#include <QTextLayout>

class QPainter;

namespace pyrix {

// A text laid out once, with no width limit, by Qt's text layout: its content
// width, its distance from the top to the alphabetic baseline of the first
// line, its height, and painting at an offset. Immutable, so laid-out texts
// can be shared between elements.
class TextPainter {
public:
    TextPainter(const QString& text, const TextStyle& style, Qt::LayoutDirection direction = Qt::LeftToRight);
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    double width() const { return width_; }
    double height() const { return height_; }
    double distanceToAlphabeticBaseline() const { return ascent_; }
    const TextStyle& style() const { return style_; }
    const QTextLayout& layout() const { return layout_; }

    // Paints the text with the top-left corner of its box at topLeft.
    void paint(QPainter& canvas, const QPointF& topLeft) const;

private:
    TextStyle style_;
    QTextLayout layout_;
    double width_ = 0;
    double height_ = 0;
    double ascent_ = 0;
};

} // namespace pyrix
