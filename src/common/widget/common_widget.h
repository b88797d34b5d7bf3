#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <optional>

struct StrokeTextStyle {
    double fontSize = 14;
    QColor strokeColor = Qt::black;
    double strokeWidth = 2;
    QColor textColor = Qt::white;
};

// Outlined text: the bold text stroked in `strokeColor`, the same text filled in
// `textColor` exactly on top; a text of several lines centres each of them. The box leaves room for the half of the stroke
// that lies outside the glyphs. The outlined glyphs are drawn once per text and
// pixel ratio and kept as a picture: over a game view the text is painted again
// with every frame.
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
    void drawOutlined(QPainter& painter) const;

    QString text_;
    StrokeTextStyle style_;
    QImage picture_;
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
