#pragma once

#include "games/kit/board_grid.h"

#include "engine/components/position_component.h"
#include "games/kit/scaled_copy.h"

#include <QImage>
#include <QString>

namespace puzzle {

// The whole picture, small, beside the board.
class ReferenceImage : public pyrix::PositionComponent {
public:
    ReferenceImage(QString imagePath, const pyrix::Vec2& position, const pyrix::Vec2& size);

    QString imagePath;

    void setPicture(const QImage& picture);
    const QImage& image() const { return image_.source(); }
    void render(QPainter& canvas) override;

private:
    ScaledCopy image_;
};

// The empty board: a faint fill, the grid lines and a border.
class GridBackground : public pyrix::PositionComponent {
public:
    static constexpr QRgb kLineColor = 0x3DFFFFFF;

    GridBackground(int gridSize, const pyrix::Vec2& position, const pyrix::Vec2& size);

    int gridSize;
    QColor lineColor;

    void render(QPainter& canvas) override;
    void onRemove() override { lines_.release(); }

private:
    RecordedLines lines_;
};

} // namespace puzzle
