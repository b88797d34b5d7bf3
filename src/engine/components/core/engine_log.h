#pragma once

#include <QLoggingCategory>

// The engine links only QtCore and QtGui, so it speaks through Qt's logging
// under a category of its own rather than through the application's console.
Q_DECLARE_LOGGING_CATEGORY(pyrixEngine)
