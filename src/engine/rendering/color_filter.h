#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

namespace pyrix {

// Blends a fixed colour over whatever a paint draws: the colour is the source and
// the drawn content the destination, so source-in keeps the content's coverage
// and replaces its colour.
class ColorFilter {
public:
    ColorFilter(const QColor& color, QPainter::CompositionMode mode) : color_(color), mode_(mode) {}
    static ColorFilter sourceIn(const QColor& color) { return {color, QPainter::CompositionMode_SourceIn}; }

    const QColor& color() const { return color_; }
    QPainter::CompositionMode mode() const { return mode_; }

    // The colour a solid drawing of `content` takes under the filter.
    QColor appliedTo(const QColor& content) const;
    // A filtered copy of a picture, in Format_ARGB32_Premultiplied. It costs a
    // full pass over the picture: callers make it once and keep it.
    QImage appliedTo(const QImage& picture) const;

    bool operator==(const ColorFilter& other) const { return color_ == other.color_ && mode_ == other.mode_; }

private:
    QColor color_;
    QPainter::CompositionMode mode_;
};

} // namespace pyrix
