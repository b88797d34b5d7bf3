#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace simultaneously_view {

// What the family's instructions card holds: the first line in the medium
// title style, an 8 px gap, the numbered lines, and a widget of the screen's
// own under them (a sample, a gap); for GameScreenFrame::showInstructions.
QWidget* instructionsContent(const QString& firstLine, const QStringList& lines, QWidget* below = nullptr);

} // namespace simultaneously_view
