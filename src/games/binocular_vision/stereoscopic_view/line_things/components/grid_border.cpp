#include "games/binocular_vision/stereoscopic_view/line_things/components/grid_border.h"

#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace line_things {

GridBorder::GridBorder(const pyrix::Vec2& position, double cellSize)
    : PositionComponent(Options{.position = position, .size = pyrix::Vec2(6 * cellSize, 6 * cellSize)}),
      cellSize(cellSize)
{
}

void GridBorder::place(const pyrix::Vec2& position, double cells)
{
    cellSize = cells;
    setPosition(position);
    size().setValues(6 * cells, 6 * cells);
}

namespace {

// The outline's stroke reaches 1 px out of the box.
constexpr double kMargin = 2;

} // namespace

void GridBorder::record(qreal ratio)
{
    const double w = size().x();
    const double h = size().y();
    picture_ = QImage(int(std::ceil((w + 2 * kMargin) * ratio)), int(std::ceil((h + 2 * kMargin) * ratio)),
                      QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(Qt::transparent);
    recordedCell_ = cellSize;
    QPainter canvas(&picture_);
    canvas.translate(kMargin, kMargin);
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setBrush(Qt::NoBrush);
    canvas.setPen(QPen(Qt::black, 2));
    canvas.drawRect(QRectF(0, 0, w, h));
    canvas.setPen(QPen(QColor(0, 0, 0, 77), 1));
    for (int i = 1; i < 6; ++i) {
        canvas.drawLine(QPointF(i * cellSize, 0), QPointF(i * cellSize, h));
        canvas.drawLine(QPointF(0, i * cellSize), QPointF(w, i * cellSize));
    }
}

void GridBorder::render(QPainter& canvas)
{
    const qreal ratio = canvas.device() ? canvas.device()->devicePixelRatioF() : 1.0;
    const QSize wanted(int(std::ceil((size().x() + 2 * kMargin) * ratio)),
                       int(std::ceil((size().y() + 2 * kMargin) * ratio)));
    if (picture_.size() != wanted || recordedCell_ != cellSize || picture_.devicePixelRatio() != ratio)
        record(ratio);
    canvas.drawImage(QPointF(-kMargin, -kMargin), picture_);
}

} // namespace line_things
