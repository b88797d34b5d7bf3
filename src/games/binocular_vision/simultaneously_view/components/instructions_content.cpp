/*
 * Builds a new parentless widget holding the instructions text column; `below` is moved into it
 * when given.
 */
#include "games/binocular_vision/simultaneously_view/components/instructions_content.h"

#include "games/binocular_vision/simultaneously_view/components/title_styles.h"
#include "games/kit/game_screen_frame.h"

#include <QLabel>
#include <QVBoxLayout>

namespace simultaneously_view {

QWidget* instructionsContent(const QString& firstLine, const QStringList& lines, QWidget* below)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QLabel* first = titleLabel(firstLine, TitleStyle::medium);
    first->setWordWrap(true);
    column->addWidget(first);
    column->addSpacing(8);
    for (const QString& line : lines)
        column->addWidget(screenTextLabel(line, 14));
    if (below)
        column->addWidget(below);
    // The final stretch keeps everything at the top when the card is taller than its content.
    column->addStretch();
    return content;
}

} // namespace simultaneously_view
