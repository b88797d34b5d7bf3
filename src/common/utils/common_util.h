#pragma once

#include <QObject>
#include <functional>

// Runs `then` after `ms` milliseconds on the event loop, unless `context` is gone by then.
void delay(int ms, QObject* context, std::function<void()> then);

// Whether game screens add their on-screen control buttons; the desktop has a keyboard.
bool showControls();
