#pragma once

#include <QColor>
#include <QLabel>
#include <QWidget>

struct StrokeTextStyle {
    double fontSize = 14;
    QColor strokeColor = Qt::black;
    double strokeWidth = 2;
    QColor textColor = Qt::white;
};

// Outlined text: the bold text stroked in `strokeColor`, the same text filled in
// `textColor` exactly on top. The box leaves room for the half of the stroke
// that lies outside the glyphs.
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

private:
    QString text_;
    StrokeTextStyle style_;
};

StrokeText* strokeText(const QString& text, StrokeTextStyle style = {});

// The bold title of dialog cards.
class TittleText : public QLabel {
    Q_OBJECT
public:
    explicit TittleText(const QString& text, QWidget* parent = nullptr);
};
