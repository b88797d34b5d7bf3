#pragma once

// Clicks that go the way a person's click goes: into the window, which hands
// them to whatever widget lies on top at the point.

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace kittest {

inline void clickWindowAt(QWidget* window, QPoint at)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
}

inline void clickCentreOf(QWidget* widget)
{
    QWidget* window = widget->window();
    clickWindowAt(window, widget->mapTo(window, widget->rect().center()));
}

} // namespace kittest
