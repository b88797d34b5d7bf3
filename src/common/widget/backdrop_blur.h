#pragma once

#include <QWidget>

// Shows its child over a Gaussian blur of whatever is painted beneath it in the
// window, clipped to its own bounds. The backdrop is rendered from the widgets
// below in stacking order on every paint, so it follows what moves beneath; it
// is blurred again only when it differs from the one blurred last.
class BackdropBlur : public QWidget {
    Q_OBJECT
public:
    BackdropBlur(QWidget* child, double sigma, QWidget* parent = nullptr);
    double sigma() const { return sigma_; }
    // The blurred backdrop as it would be painted now, in device pixels.
    QImage blurredBackdrop() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage backdrop(int margin) const;
    double sigma_;
    mutable QImage lastBackdrop_;
    mutable QImage lastBlurred_;
};
