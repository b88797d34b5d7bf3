#pragma once

#include "engine/geometry/vec2.h"

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <cmath>
#include <optional>

// Still line work (grids, frames) recorded once per layout and blitted: a line
// across a board is hundreds of spans, which Qt's raster engine hands to its
// thread pool on every frame. The recording sits on whole device pixels, so
// every line lands on the pixels it would have been drawn on directly; under
// a scaling or rotating transform, or with antialiasing on, it is drawn directly.
class RecordedLines {
public:
    // `paint` draws in canvas coordinates within `bounds` (plus 3 px for pens);
    // `layout` identifies what it draws (a hash of the layout's values).
    template <typename Paint>
    void draw(QPainter& canvas, const QRectF& bounds, size_t layout, Paint&& paint)
    {
        const QTransform& transform = canvas.transform();
        if (transform.type() > QTransform::TxTranslate || canvas.renderHints() & QPainter::Antialiasing) {
            canvas.save();
            paint(canvas);
            canvas.restore();
            return;
        }
        const double dx = transform.dx();
        const double dy = transform.dy();
        const int baseX = int(std::floor(bounds.left() + dx)) - 3;
        const int baseY = int(std::floor(bounds.top() + dy)) - 3;
        const QSize extent(int(std::ceil(bounds.width())) + 8, int(std::ceil(bounds.height())) + 8);
        if (image_.isNull() || layout != layout_ || dx != dx_ || dy != dy_ || image_.size() != extent) {
            if (image_.size() != extent)
                image_ = QImage(extent, QImage::Format_ARGB32_Premultiplied);
            image_.fill(Qt::transparent);
            QPainter painter(&image_);
            painter.translate(dx - baseX, dy - baseY);
            paint(painter);
            painter.end();
            layout_ = layout;
            dx_ = dx;
            dy_ = dy;
        }
        canvas.drawImage(QPointF(baseX - dx, baseY - dy), image_);
    }
    void release() { image_ = QImage(); }

private:
    QImage image_;
    size_t layout_ = 0;
    double dx_ = 0;
    double dy_ = 0;
};

// A cell of a square board: its row from the top, its column from the left.
struct BoardCell {
    int row;
    int column;
    bool operator==(const BoardCell&) const = default;
};

// Where a square board of `cells` × `cells` lies on the canvas: its top left
// corner and the side of a cell.
struct BoardLayout {
    double left = 0;
    double top = 0;
    double cellSize = 0;
    int cells = 0;

    // Cells of `cellSize` centred in an area of `size` from the origin.
    static BoardLayout centredIn(const pyrix::Vec2& size, double cellSize, int cells);
    pyrix::Vec2 centreOf(int row, int column) const;
    // The cell drawn under a point, if any; a cell owns its top and left edges.
    std::optional<BoardCell> cellAt(const pyrix::Vec2& point) const;
};

// The frame (2 px) and inner lines (1 px) of a square game board of
// `cells` × `cells`. A board whose layout is fixed when it is made keeps it
// here, and with it the way a point maps to a cell.
class BoardGrid {
public:
    BoardGrid() = default;
    explicit BoardGrid(BoardLayout layout) : layout_(layout) {}

    const BoardLayout& layout() const { return layout_; }
    // At the layout it keeps.
    void draw(QPainter& canvas) { draw(canvas, layout_.left, layout_.top, layout_.cellSize, layout_.cells); }
    void draw(QPainter& canvas, double left, double top, double cellSize, int cells);
    void release() { recorded_.release(); }

private:
    BoardLayout layout_;
    RecordedLines recorded_;
};
