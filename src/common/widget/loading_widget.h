#pragma once

#include <QWidget>

class QLabel;

// An ink-drop spinner: a ring whose arc sweeps around and breathes.
class InkDropSpinner : public QWidget {
    Q_OBJECT
public:
    InkDropSpinner(double size, QColor color, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    double size_;
    QColor color_;
    int timerId_ = 0;
    qint64 startedMs_ = 0;
};

// The loading view: the spinner above the text "加载中", centred.
class LoadingWidget : public QWidget {
    Q_OBJECT
public:
    explicit LoadingWidget(QWidget* parent = nullptr);
};
