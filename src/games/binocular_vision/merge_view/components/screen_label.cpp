/*
 * Builds plain text labels with a pixel-sized font, and the instructions column that puts the
 * glasses line in bold above the game's own lines.
 */
#include "games/binocular_vision/merge_view/components/screen_label.h"

#include <QLabel>
#include <QVBoxLayout>

namespace merge_view {

QLabel* screenLabel(const QString& text, int pixelSize, bool bold, bool wrap)
{
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    label->setWordWrap(wrap);
    return label;
}

QWidget* tutorialContent(const QStringList& lines, int bottomSpacing)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(screenLabel(QStringLiteral("训练前，请配戴好红蓝眼镜"), 16, true));
    column->addSpacing(8);
    for (const QString& line : lines)
        column->addWidget(screenLabel(line, 14));
    column->addSpacing(bottomSpacing);
    // The stretch after the lines keeps them at the top when the dialog is taller than the
    // content.
    column->addStretch();
    return content;
}

} // namespace merge_view
