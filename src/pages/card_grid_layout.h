#pragma once

#include <QLayout>
#include <QList>

// Lays its items out in a fixed number of equal columns, 16 apart in both
// directions, each cell twice as wide as it is high. Its height follows its width,
// so a grid is always as tall as its rows and never scrolls by itself.
class CardGridLayout : public QLayout {
    Q_OBJECT
public:
    static constexpr int kSpacing = 16;

    explicit CardGridLayout(QWidget* parent = nullptr);
    ~CardGridLayout() override;

    int columns() const { return columns_; }
    void setColumns(int columns);

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    int cellWidth(int width) const;

    QList<QLayoutItem*> items_;
    int columns_ = 1;
};
