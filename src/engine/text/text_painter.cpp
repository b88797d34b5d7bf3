#include "engine/text/text_painter.h"

#include <QPainter>
#include <QTextOption>
#include <algorithm>

namespace pyrix {

namespace {
// Qt breaks lines only at the line separator; a newline in a game text means one too.
QString withLineSeparators(QString text)
{
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

// Far wider than any canvas, yet well inside the range of Qt's fixed-point layout.
constexpr double unlimitedWidth = 1e6;
} // namespace

TextPainter::TextPainter(const QString& text, const TextStyle& style, Qt::LayoutDirection direction)
    : style_(style), layout_(withLineSeparators(text), style.toFont())
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(direction);
    // The box is as wide as the text, so the text starts at its left end in either direction.
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    layout_.setTextOption(option);
    // Keep the shaped glyphs: the text is painted every frame but laid out once.
    layout_.setCacheEnabled(true);

    layout_.beginLayout();
    double y = 0;
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(unlimitedWidth);
        line.setPosition(QPointF(0, y));
        if (line.lineNumber() == 0) {
            ascent_ = line.ascent();
        }
        width_ = std::max(width_, line.naturalTextWidth());
        // The box ends at the last line's descent; Qt rounds line heights up
        // to whole pixels only for spacing the lines.
        height_ = y + line.ascent() + line.descent();
        y += line.height();
    }
    layout_.endLayout();
}

void TextPainter::paint(QPainter& canvas, const QPointF& topLeft) const
{
    const QPen pen = canvas.pen();
    canvas.setPen(style_.color);
    layout_.draw(&canvas, topLeft);
    canvas.setPen(pen);
}

} // namespace pyrix
