#pragma once

#include <QString>

namespace StringExt {

// The text a toast would show: "Exception:" removed everywhere, then trimmed.
// Empty when nothing is worth showing.
QString toastText(const QString& text);

// Shows the text as a toast of the loading overlay, replacing its toast still shown.
void toast(const QString& text);

// Writes the text to the debug logger (silent in release builds).
void logD(const QString& text);

} // namespace StringExt
