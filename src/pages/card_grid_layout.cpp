/*
 * Lays out the cards of a catalogue grid. The column count sets each cell's width, and each cell's
 * height is half of that. The grid's height follows from its width and item count through
 * heightForWidth, and setGeometry places each item row by row in the same cells.
 */
#include "pages/card_grid_layout.h"

#include <algorithm>

CardGridLayout::CardGridLayout(QWidget* parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

CardGridLayout::~CardGridLayout()
{
    // takeAt removes from the list, so the loop ends once it returns null, after deleting every
    // layout item it still held.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void CardGridLayout::setColumns(int columns)
{
    // Counts below one become one, and an unchanged count skips invalidate, so repeated calls with
    // the same value cost nothing.
    columns = std::max(1, columns);
    if (columns == columns_)
        return;
    columns_ = columns;
    invalidate();
}

void CardGridLayout::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* CardGridLayout::itemAt(int index) const
{
    return index >= 0 && index < items_.size() ? items_[index] : nullptr;
}

QLayoutItem* CardGridLayout::takeAt(int index)
{
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

// Whole pixels, an even width, so that every card is exactly twice as wide as
// high and the gaps stay 16; the row may end a few pixels short of the edge.
int CardGridLayout::cellWidth(int width) const
{
    // Example: width 502 with 2 columns gives (502 - 16) / 2 = 243, rounded down to 242, so each
    // cell is 242 by 121.
    const int share = std::max(0, (width - (columns_ - 1) * kSpacing) / columns_);
    return share - share % 2;
}

int CardGridLayout::heightForWidth(int width) const
{
    // Rows round up: 5 items in 2 columns make 3 rows, so at width 502 the height is 3 × 121 + 2 ×
    // 16 = 395.
    const int rows = (int(items_.size()) + columns_ - 1) / columns_;
    if (rows == 0)
        return 0;
    return rows * (cellWidth(width) / 2) + (rows - 1) * kSpacing;
}

QSize CardGridLayout::sizeHint() const
{
    // Aims at about 200 per column: 3 columns ask for 584.
    const int width = columns_ * 200 - kSpacing;
    return {width, heightForWidth(width)};
}

QSize CardGridLayout::minimumSize() const { return {columns_ * 2 * kSpacing, 0}; }

void CardGridLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const int width = cellWidth(rect.width());
    const int height = width / 2;
    for (int i = 0; i < items_.size(); ++i) {
        // Item i goes to column i % columns_ and row i / columns_; with 3 columns, item 4 sits in
        // column 1 of row 1.
        const int column = i % columns_;
        const int row = i / columns_;
        items_[i]->setGeometry(QRect(rect.x() + column * (width + kSpacing), rect.y() + row * (height + kSpacing),
                                     width, height));
    }
}
