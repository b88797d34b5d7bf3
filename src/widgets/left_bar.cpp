/*
 * Pins the bar to the screen's left inset at full height, re-placing it whenever the screen it
 * watches is resized or asks for a new layout.
 */
#include "widgets/left_bar.h"

#include <QEvent>
#include <QVBoxLayout>

LeftBar::LeftBar(QWidget* child, QWidget* screen) : QWidget(screen)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child, 0, Qt::AlignCenter);
    screen->installEventFilter(this);
    place();
    raise();
}

bool LeftBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        place();
    return QWidget::eventFilter(watched, event);
}

void LeftBar::place()
{
    auto* screen = parentWidget();
    if (!screen)
        return;
    // The width follows the child's size hint, and the height tracks the screen.
    setGeometry(kLeftInset, 0, sizeHint().width(), screen->height());
}
