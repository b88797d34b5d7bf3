/*
 * Builds the fonts and labels of the three title styles. titleFont maps a style to a pixel size
 * and weight, and applyTitleStyle sets that font and the shared dark text colour on a label.
 * titleLabel and topLineLabel make new labels through it.
 */
#include "games/binocular_vision/simultaneously_view/components/title_styles.h"

#include <QLabel>

namespace simultaneously_view {
namespace {
const QColor kTitleTextColor = QColor::fromRgba(0xDD000000);
}

QFont titleFont(TitleStyle style)
{
    QFont font;
    switch (style) {
    case TitleStyle::large:
        font.setPixelSize(22);
        font.setWeight(QFont::Normal);
        break;
    case TitleStyle::medium:
        font.setPixelSize(16);
        font.setWeight(QFont::Bold);
        break;
    case TitleStyle::small:
        font.setPixelSize(14);
        font.setWeight(QFont::Medium);
        break;
    }
    return font;
}

void applyTitleStyle(QLabel* label, TitleStyle style)
{
    label->setFont(titleFont(style));
    // Only WindowText changes in the label's own palette, so its other roles stay as they were.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kTitleTextColor);
    label->setPalette(palette);
}

QLabel* titleLabel(const QString& text, TitleStyle style)
{
    // The label has no parent, so the caller must put it in a layout or widget, or delete it.
    auto* label = new QLabel(text);
    applyTitleStyle(label, style);
    return label;
}

// Starts with empty text.
QLabel* topLineLabel(TitleStyle style)
{
    QLabel* line = titleLabel(QString(), style);
    line->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return line;
}

} // namespace simultaneously_view
