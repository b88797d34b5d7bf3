#pragma once

#include <QFont>
#include <QString>

class QLabel;

namespace simultaneously_view {

// The three title styles of the game screens' texts: large 22, medium 16 bold,
// small 14.
enum class TitleStyle { large, medium, small };

QFont titleFont(TitleStyle style);
// A label in the style, in the dark text colour of the screens.
QLabel* titleLabel(const QString& text, TitleStyle style);
void applyTitleStyle(QLabel* label, TitleStyle style);

// The status line some screens show across their top, centred, in the style;
// it goes into the frame's top area, this far down.
inline constexpr int kTopLineTop = 8;
QLabel* topLineLabel(TitleStyle style);

} // namespace simultaneously_view
