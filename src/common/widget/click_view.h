#pragma once

#include <QPointF>
#include <QWidget>

class QVariantAnimation;
class ScaleEffect;

// Press feedback around a child: shrinks to 95 % while pressed and back to full
// size on release, or as soon as the pointer leaves the 16 x 16 square around
// the press point; every change of scale is animated over 100 ms. The child
// still receives the pointer as usual.
class ClickView : public QWidget {
    Q_OBJECT
public:
    static constexpr double kPressedScale = 0.95;
    static constexpr int kDurationMs = 100;
    static constexpr double kSlideOffHalfSide = 8;

    explicit ClickView(QWidget* child, QWidget* parent = nullptr);

    QWidget* child() const { return child_; }
    // The scale drawn now, and the one the animation is heading for.
    double scale() const;
    double targetScale() const { return target_; }
    // Jumps to the end of a running scale animation.
    void finishScaleAnimation();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void pointerDown(QPointF local);
    void pointerMove(QPointF local);
    void pointerUp();
    void animateTo(double scale);

    QWidget* child_;
    ScaleEffect* effect_;
    QVariantAnimation* animation_;
    double target_ = 1.0;
    QPointF pressPoint_;
    bool pressed_ = false;
};
