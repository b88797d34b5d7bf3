#pragma once

#include <QWidget>

// The left column of a game screen: it keeps itself 16 from the left edge of the
// screen it is placed in, from the top edge to the bottom, with its child centred.
// It starts above what the screen has so far; after that the screen stacks its
// layers (a card in the overlay slot covers the bar).
class LeftBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLeftInset = 16;

    LeftBar(QWidget* child, QWidget* screen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
};
