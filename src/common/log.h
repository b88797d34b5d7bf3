#pragma once

#include <QString>

// Console lines of the program: they stay in release builds and are written as
// UTF-8, one line each, flushed at once so that a crash loses nothing.
void printLine(const QString& line);
void printWarning(const QString& line);

// The debug logger, created on first use: silent unless the program was built
// for debugging; each message is written as a framed block with level and time.
class Logger {
public:
    void d(const QString& message) const;
    void i(const QString& message) const;
    void w(const QString& message) const;
    void e(const QString& message) const;
    static bool enabled();
};

const Logger& logger();
