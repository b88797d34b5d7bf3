#include "common/widget/common_widget.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {
QFont boldFont(QFont font, double pixelSize)
{
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setWeight(QFont::Bold);
    return font;
}
} // namespace

StrokeText::StrokeText(const QString& text, StrokeTextStyle style, QWidget* parent)
    : QWidget(parent), text_(text), style_(style)
{
    setFont(boldFont(font(), style_.fontSize));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

StrokeText* strokeText(const QString& text, StrokeTextStyle style) { return new StrokeText(text, style); }

void StrokeText::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    drawn_ = QPixmap();
    updateGeometry();
    update();
}

QSize StrokeText::sizeHint() const
{
    const QFontMetricsF metrics(font());
    const double margin = std::ceil(style_.strokeWidth / 2);
    return {int(std::ceil(metrics.horizontalAdvance(text_) + 2 * margin)),
            int(std::ceil(metrics.height() + 2 * margin))};
}

void StrokeText::paintEvent(QPaintEvent*)
{
    const qreal dpr = devicePixelRatioF();
    if (drawn_.isNull() || drawn_.deviceIndependentSize().toSize() != size() || drawn_.devicePixelRatio() != dpr) {
        drawn_ = QPixmap((QSizeF(size()) * dpr).toSize());
        drawn_.setDevicePixelRatio(dpr);
        drawn_.fill(Qt::transparent);
        QPainter painter(&drawn_);
        paintText(painter);
    }
    QPainter(this).drawPixmap(0, 0, drawn_);
}

void StrokeText::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        drawn_ = QPixmap();
    QWidget::changeEvent(event);
}

void StrokeText::paintText(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(font());
    const QPointF baseline((width() - metrics.horizontalAdvance(text_)) / 2,
                           (height() - metrics.height()) / 2 + metrics.ascent());
    QPainterPath glyphs;
    glyphs.addText(baseline, font(), text_);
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
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

TittleText::TittleText(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setFont(boldFont(font(), 16));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(0x33, 0x33, 0x33));
    setPalette(palette);
    setAlignment(Qt::AlignCenter);
}
