#pragma once

#include <QRectF>
#include <QWidget>
#include <vector>

// The titled card of every shell dialog: a pale yellow to white gradient, a
// yellow border of 4 and corners of 16, padding 16, and a column 180 wide with
// the centred title above the children.
class QPainter;

class DialogContainer : public QWidget {
    Q_OBJECT
public:
    static constexpr int kContentWidth = 180;
    static constexpr int kPadding = 16;
    static constexpr int kBorder = 4;
    static constexpr double kRadius = 16;

    // The card's background and border, for the other cards that share its look
    // (the exit confirmation, the games' result card).
    static void paintCard(QPainter& painter, const QRectF& box);

    DialogContainer(const QString& title, std::vector<QWidget*> children, QWidget* parent = nullptr);
    // A card of the same look with another content width; an empty alignment lets
    // each child take the column's whole width.
    DialogContainer(const QString& title, std::vector<QWidget*> children, int contentWidth,
                    Qt::Alignment childAlignment, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
