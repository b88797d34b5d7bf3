/*
 * Provides text widgets. StrokeText turns bold text into a glyph path, strokes it, fills it on
 * top, and keeps the result as an image per device-pixel size and ratio. The image is dropped
 * whenever the text or font changes and is redrawn on the next paint. styledLabel and TittleText
 * configure plain QLabels through their font and WindowText palette colour.
 */
#include "common/widget/common_widget.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <cmath>

namespace {
QFont boldFont(QFont font, double pixelSize)
{
    // Rounded and kept at least 1, since QFont ignores pixel sizes of 0 or less.
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setWeight(QFont::Bold);
    return font;
}
} // namespace

StrokeText::StrokeText(const QString& text, StrokeTextStyle style, QWidget* parent)
    : QWidget(parent), text_(text), style_(style)
{
    setFont(boldFont(font(), style_.fontSize));
    // A fixed policy makes layouts give the widget exactly its hint, which already includes room
    // for the stroke.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

StrokeText* strokeText(const QString& text, StrokeTextStyle style) { return new StrokeText(text, style); }

void StrokeText::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    // The cached picture is dropped so that the next paint draws the new text.
    picture_ = QImage();
    updateGeometry();
    update();
}

QSize StrokeText::sizeHint() const
{
    const QFontMetricsF metrics(font());
    // Half the stroke lies outside the glyphs, so each side gains half the width, rounded up: a
    // stroke of 3 adds 2 per side.
    const double margin = std::ceil(style_.strokeWidth / 2);
    double widest = 0;
    const QStringList lines = text_.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // For "ab\nabcd" with advances 14 and 28, a line height of 17 and a stroke of 2, the margin is
    // 1 and the hint is 30 x 36.
    return {int(std::ceil(widest + 2 * margin)), int(std::ceil(metrics.height() * lines.size() + 2 * margin))};
}

void StrokeText::paintEvent(QPaintEvent*)
{
    const double ratio = devicePixelRatio();
    // The picture is sized in device pixels, rounded up: a 61 x 20 widget at a ratio of 1.5 needs
    // 92 x 30.
    const QSize pixels(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
    if (picture_.size() != pixels || picture_.devicePixelRatio() != ratio) {
        picture_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        picture_.setDevicePixelRatio(ratio);
        // A new QImage has undefined contents, so it is cleared before the glyphs are drawn onto
        // it.
        picture_.fill(Qt::transparent);
        QPainter glyphs(&picture_);
        drawOutlined(glyphs);
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), picture_);
}

void StrokeText::changeEvent(QEvent* event)
{
    // The glyph paths depend on the font, so a font change invalidates the picture just as a text
    // change does.
    if (event->type() == QEvent::FontChange)
        picture_ = QImage();
    QWidget::changeEvent(event);
}

void StrokeText::drawOutlined(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(font());
    // Each line centred on its own, the block centred in the box.
    const QStringList lines = text_.split(QLatin1Char('\n'));
    // The whole block is centred vertically; in a box shorter than the block, top is negative and
    // the lines overflow equally at both ends.
    const double top = (height() - metrics.height() * lines.size()) / 2;
    QPainterPath glyphs;
    for (int i = 0; i < lines.size(); ++i)
        glyphs.addText(QPointF((width() - metrics.horizontalAdvance(lines[i])) / 2,
                               top + i * metrics.height() + metrics.ascent()),
                       font(), lines[i]);
    // The stroke goes down first and the fill covers its inner half, leaving only the outer half
    // that the size hint makes room for. Round caps and joins keep sharp glyph corners from
    // growing spikes.
    if (style_.strokeWidth > 0)
        painter.strokePath(glyphs, QPen(style_.strokeColor, style_.strokeWidth, Qt::SolidLine, Qt::RoundCap,
                                        Qt::RoundJoin));
    painter.fillPath(glyphs, style_.textColor);
}

QLabel* styledLabel(const QString& text, int pixelSize, const QColor& color, std::optional<QFont::Weight> weight)
{
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    if (weight)
        font.setWeight(*weight);
    label->setFont(font);
    QPalette palette = label->palette();
    // WindowText is the palette role QLabel draws its text with.
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

TittleText::TittleText(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    // The title is 16 px bold in dark grey and centred.
    setFont(boldFont(font(), 16));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(0x33, 0x33, 0x33));
    setPalette(palette);
    setAlignment(Qt::AlignCenter);
}
