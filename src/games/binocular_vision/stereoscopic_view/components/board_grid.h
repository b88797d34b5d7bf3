#pragma once

#include <QImage>

class QPainter;

namespace stereoscopic_view {

// The frame (2 px) and inner lines (1 px) of a square board of `cells` × `cells`,
// recorded once per layout and blitted: a line across the board is hundreds of
// spans, which Qt's raster engine hands to its thread pool on every frame.
class BoardGrid {
public:
    void draw(QPainter& canvas, double left, double top, double cellSize, int cells);
    void release() { image_ = QImage(); }

private:
    struct Key {
        double left = 0;
        double top = 0;
        double cellSize = 0;
        int cells = 0;
        bool operator==(const Key&) const = default;
    };
    static void drawLines(QPainter& painter, double left, double top, double cellSize, int cells);

    QImage image_;
    Key key_;
};

} // namespace stereoscopic_view
