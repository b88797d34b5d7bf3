#pragma once

#include "engine/widget/game_widget.h"

#include <QWidget>
#include <memory>

class QLineEdit;
class QPushButton;

namespace pyrixdemo {

class MovingRectangleGame;

// The demo's window: a button column that never takes the focus (so the arrow
// keys stay with the game after a click) beside the game view, and an
// in-window dialog layer with a text field that does take it.
class DemoWindow : public QWidget {
    Q_OBJECT

public:
    explicit DemoWindow(std::shared_ptr<MovingRectangleGame> game, pyrix::GameWidget::Options options = {},
                        QWidget* parent = nullptr);

    pyrix::GameWidget& gameWidget() { return *gameWidget_; }
    QPushButton& pauseButton() { return *pauseButton_; }
    QPushButton& dialogButton() { return *dialogButton_; }
    QWidget& dialog() { return *dialog_; }
    QLineEdit& dialogField() { return *dialogField_; }

    void openDialog();
    void closeDialog();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void togglePause();

    std::shared_ptr<MovingRectangleGame> game_;
    pyrix::GameWidget* gameWidget_;
    QPushButton* pauseButton_;
    QPushButton* dialogButton_;
    QWidget* dialog_;
    QLineEdit* dialogField_;
};

} // namespace pyrixdemo
