#pragma once

#include <QWidget>

// The dimmed backdrop of the cards a game screen puts into its overlay: black at
// 54 % over the whole screen. It keeps every pointer event for itself, so a tap
// beside the card never reaches the game under it.
class ModalBackdrop : public QWidget {
    Q_OBJECT
public:
    explicit ModalBackdrop(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};
