#pragma once

#include <QWidget>

// The screen of the two timed stimulation programmes (mode 0 = A, 1 = B).
class StimulateWidget : public QWidget {
    Q_OBJECT
public:
    explicit StimulateWidget(int mode, QWidget* parent = nullptr);
    int mode() const { return mode_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int mode_;
};
