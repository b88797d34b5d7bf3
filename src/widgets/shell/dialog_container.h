#pragma once

#include <QWidget>
#include <vector>

// The titled card of every shell dialog: a pale yellow to white gradient, a
// yellow border of 4 and corners of 16, padding 16, and a column 180 wide with
// the centred title above the children.
class DialogContainer : public QWidget {
    Q_OBJECT
public:
    static constexpr int kContentWidth = 180;

    DialogContainer(const QString& title, std::vector<QWidget*> children, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
