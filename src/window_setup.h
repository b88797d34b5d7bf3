#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

inline constexpr QSize kWindowSize{1280, 720};
inline constexpr QSize kWindowMinimumSize{1024, 576};
inline constexpr QSize kWindowMaximumSize{1366, 768};

struct DisplayArea {
    QRect full;    // the display's whole rectangle
    QRect visible; // without task bars; may be empty when unknown
};

// Top-left corner that centres a window on the display under the cursor, or on
// the primary display when the cursor is on none.
QPoint centredWindowPosition(QSize window, const std::vector<DisplayArea>& displays,
                             int primaryIndex, QPoint cursor);

// Sets the window up once the event loop runs: normal state, size, centred,
// size limits, shown and focused. Not awaited by the caller.
void startWindowSetup(QWidget* window);
