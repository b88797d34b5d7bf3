#pragma once

#include <QObject>
#include <functional>

// Runs `then` after `ms` milliseconds on the event loop, unless `context` is gone by then.
void delay(int ms, QObject* context, std::function<void()> then);

// Milliseconds on one monotonic clock shared by the whole program; only
// differences between two readings mean anything.
qint64 monotonicMs();

// Whether game screens add their on-screen control buttons; the desktop has a keyboard.
bool showControls();
