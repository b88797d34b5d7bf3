#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <optional>

struct StrokeTextStyle {
    double fontSize = 14;
    QColor strokeColor = Qt::black;
    double strokeWidth = 2;
    QColor textColor = Qt::white;
};

// Outlined text: the bold text stroked in `strokeColor`, the same text filled in
// `textColor` exactly on top. The box leaves room for the half of the stroke
// that lies outside the glyphs. Stroking glyph outlines is costly, so the text
// is drawn once per change of text, size or pixel ratio and blitted after.
class StrokeText : public QWidget {
    Q_OBJECT
public:
    StrokeText(const QString& text, StrokeTextStyle style, QWidget* parent = nullptr);
    QString text() const { return text_; }
    void setText(const QString& text);
    const StrokeTextStyle& style() const { return style_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void paintText(QPainter& painter) const;

    QString text_;
    StrokeTextStyle style_;
    QPixmap drawn_;
};

StrokeText* strokeText(const QString& text, StrokeTextStyle style = {});

// A plain text label of `pixelSize` pixels in `color`. Without a weight it keeps
// the weight it inherits.
QLabel* styledLabel(const QString& text, int pixelSize, const QColor& color,
                    std::optional<QFont::Weight> weight = std::nullopt);

// The bold title of dialog cards.
class TittleText : public QLabel {
    Q_OBJECT
public:
    explicit TittleText(const QString& text, QWidget* parent = nullptr);
};
