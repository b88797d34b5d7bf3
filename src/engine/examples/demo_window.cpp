/*
 * Builds the demo window by hand: a button column on the left, the game view taking the rest, and
 * a hidden child widget laid over both as the dialog. The pause button flips the game's paused
 * state and its own label. Opening the dialog centres it and focuses its field; closing it gives
 * focus back to the game view.
 */
#include "engine/examples/demo_window.h"

#include "engine/examples/moving_rectangle_game.h"
#include "engine/widget/game_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pyrixdemo {

DemoWindow::DemoWindow(std::shared_ptr<MovingRectangleGame> game, pyrix::GameWidget::Options options, QWidget* parent)
    : QWidget(parent), game_(std::move(game))
{
    auto* row = new QHBoxLayout(this);
    auto* bar = new QVBoxLayout;
    pauseButton_ = new QPushButton(QStringLiteral("暂停"), this);
    dialogButton_ = new QPushButton(QStringLiteral("对话框"), this);
    for (QPushButton* button : {pauseButton_, dialogButton_}) {
        button->setFocusPolicy(Qt::NoFocus);
        bar->addWidget(button);
    }
    bar->addStretch();
    row->addLayout(bar);
    gameWidget_ = new pyrix::GameWidget(game_, std::move(options), this);
    // Stretch factor 1 gives the game view all the width the button column does not need.
    row->addWidget(gameWidget_, 1);

    // The dialog is a plain child of the window, placed in window coordinates and drawn over the
    // game view; autofill gives it an opaque background.
    dialog_ = new QWidget(this);
    dialog_->setAutoFillBackground(true);
    auto* dialogLayout = new QVBoxLayout(dialog_);
    dialogLayout->addWidget(new QLabel(QStringLiteral("提示"), dialog_));
    dialogField_ = new QLineEdit(dialog_);
    dialogLayout->addWidget(dialogField_);
    auto* close = new QPushButton(QStringLiteral("关闭"), dialog_);
    close->setFocusPolicy(Qt::NoFocus);
    dialogLayout->addWidget(close);
    dialog_->hide();

    connect(pauseButton_, &QPushButton::clicked, this, &DemoWindow::togglePause);
    connect(dialogButton_, &QPushButton::clicked, this, &DemoWindow::openDialog);
    connect(close, &QPushButton::clicked, this, &DemoWindow::closeDialog);
}

void DemoWindow::togglePause()
{
    // The game's own paused flag picks the direction, so a pause made elsewhere, such as by the
    // application lifecycle, is undone by the next click.
    if (game_->paused()) {
        game_->resumeEngine();
        pauseButton_->setText(QStringLiteral("暂停"));
    } else {
        game_->pauseEngine();
        pauseButton_->setText(QStringLiteral("继续"));
    }
}

void DemoWindow::openDialog()
{
    dialog_->resize(240, 120);
    // Centres the dialog: in a 960 by 600 window, a 240 by 120 dialog goes to (360, 240).
    dialog_->move((width() - dialog_->width()) / 2, (height() - dialog_->height()) / 2);
    dialog_->show();
    dialog_->raise();
    dialogField_->setFocus(Qt::OtherFocusReason);
}

void DemoWindow::closeDialog()
{
    dialog_->hide();
    // As after every dialog of a game screen, the keys go back to the game.
    gameWidget_->setFocus(Qt::OtherFocusReason);
}

void DemoWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Keeps the dialog centred, shown or not, as the window changes size.
    dialog_->move((width() - dialog_->width()) / 2, (height() - dialog_->height()) / 2);
}

} // namespace pyrixdemo
