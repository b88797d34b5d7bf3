/*
 * Configures the main window once the event loop is running. startWindowSetup queues one task that
 * turns the window into a normal framed one, sizes it and centres it, then applies size limits and
 * shows and focuses it. Centring gathers each screen's full and available geometry and hands them,
 * with the cursor, to the pure centredWindowPosition.
 */
#include "window_setup.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

QPoint centredWindowPosition(QSize window, const std::vector<DisplayArea>& displays,
                             int primaryIndex, QPoint cursor)
{
    // With no displays known, the window goes to the origin.
    if (displays.empty())
        return {0, 0};
    // The origin is the available area's corner when that area is known, and the full rectangle's
    // corner otherwise.
    auto origin = [](const DisplayArea& d) { return d.visible.isEmpty() ? d.full.topLeft() : d.visible.topLeft(); };
    const DisplayArea* target = nullptr;
    for (const DisplayArea& d : displays) {
        // The display's visible origin with its full size, as the window manager reports it.
        if (QRect(origin(d), d.full.size()).contains(cursor)) {
            target = &d;
            break;
        }
    }
    // When the cursor is on no display, the primary index is used, clamped into range: 5 with two
    // displays gives 1, and a negative index gives 0.
    if (!target)
        target = &displays[static_cast<size_t>(qBound(0, primaryIndex, int(displays.size()) - 1))];
    const QSize visibleSize = target->visible.isEmpty() ? target->full.size() : target->visible.size();
    const QPoint o = origin(*target);
    // For example, a visible area of 1920x1040 at (0,0) and a 1280x720 window give (320,160). A
    // window larger than the area gets a negative offset.
    return {o.x() + (visibleSize.width() - window.width()) / 2,
            o.y() + (visibleSize.height() - window.height()) / 2};
}

namespace {
void centre(QWidget* window)
{
    std::vector<DisplayArea> displays;
    int primary = 0;
    const auto screens = QGuiApplication::screens();
    for (int i = 0; i < screens.size(); ++i) {
        displays.push_back({screens[i]->geometry(), screens[i]->availableGeometry()});
        if (screens[i] == QGuiApplication::primaryScreen())
            primary = i;
    }
    window->move(centredWindowPosition(window->size(), displays, primary, QCursor::pos()));
}
} // namespace

void startWindowSetup(QWidget* window)
{
    // A zero-delay single shot runs only once the event loop starts, and the window as its context
    // drops the task if the window is destroyed first.
    QTimer::singleShot(0, window, [window] {
        window->winId(); // the native window exists from here on
        // Qt hides a widget whose window flags change, which is why show comes after this.
        window->setWindowFlags((window->windowFlags() & ~Qt::FramelessWindowHint) | Qt::Window
                               | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        window->setWindowState(window->windowState()
                               & ~(Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized));
        window->resize(kWindowSize);
        // Centring follows the resize, because the position is worked out from the window's size.
        centre(window);
        window->setMinimumSize(kWindowMinimumSize);
        window->setMaximumSize(kWindowMaximumSize);
        // A see-through background means nothing on a desktop window whose pages
        // paint every pixel; the window stays opaque and in the task bar.
        window->show();
        window->raise();
        window->activateWindow();
        window->setFocus(Qt::ActiveWindowFocusReason);
    });
}
