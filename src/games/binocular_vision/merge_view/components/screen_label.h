#pragma once

#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

namespace merge_view {

// The plain texts of the fusion screens: status lines and dialog lines.
QLabel* screenLabel(const QString& text, int pixelSize, bool bold = false, bool wrap = true);
// The content of an instructions dialog: the line about the glasses, then the game's own lines.
QWidget* tutorialContent(const QStringList& lines, int bottomSpacing = 0);

} // namespace merge_view
