#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

namespace simultaneously_view {

// An on-screen control held down to act: a round (or rounded) translucent
// button with an icon. A press runs onPressed; the release, or a cancel (the
// button hidden or disabled while held, the mouse grab lost to a dialog),
// runs onReleased once. It never takes the keyboard focus.
class HoldButton : public QWidget {
    Q_OBJECT
public:
    enum class Icon { left, right, up, down, fire };
    struct Look {
        int side = 60;
        double radius = 30;
        QColor background = QColor(0, 0, 0, 77);
        QColor iconColor = Qt::black;
        int iconSize = 40;
    };

    HoldButton(Icon icon, Look look, QWidget* parent = nullptr);

    std::function<void()> onPressed;
    std::function<void()> onReleased;
    bool isHeld() const { return held_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void letGo();

    Icon icon_;
    Look look_;
    bool held_ = false;
};

} // namespace simultaneously_view
