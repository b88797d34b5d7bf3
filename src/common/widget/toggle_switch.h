#pragma once

#include <QWidget>

class QVariantAnimation;

// An on/off switch drawn at `scale` of its normal 52 x 32 size; a tap flips it.
class ToggleSwitch : public QWidget {
    Q_OBJECT
public:
    explicit ToggleSwitch(bool checked, double scale = 1.0, QWidget* parent = nullptr);
    static QSize sizeFor(double scale);

    bool isChecked() const { return checked_; }
    void setChecked(bool checked);
    QSize sizeHint() const override;

Q_SIGNALS:
    void toggled(bool checked);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool checked_;
    double scale_;
    double position_; // 0 = off, 1 = on
    bool pressed_ = false;
    QVariantAnimation* animation_;
};
