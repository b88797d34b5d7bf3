#pragma once

#include <QColor>
#include <QMargins>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <optional>

class BLTextBox;
class ClickView;

struct BLTextViewParams {
    QString text{};
    std::optional<QColor> bgColor{};
    double radius = 0;               // 0 = square corners
    std::optional<double> width{};   // absent = as wide as the space given
    std::optional<double> height{};
    QColor textColor = Qt::black;
    double fontSize = 14;
    bool bold = false;
    double borderWidth = 0;          // 0 = no border
    std::function<void()> onTap{};   // absent = not tappable
    QColor borderColor = Qt::black;
};

// The decorated text button of the screens: a rounded, optionally bordered box
// with centred, wrapping text; with an `onTap` it is tappable with press feedback.
class BLTextView : public QWidget {
    Q_OBJECT
public:
    explicit BLTextView(BLTextViewParams params, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    std::optional<QColor> bgColor() const;
    void setBgColor(std::optional<QColor> color);
    bool isTappable() const { return tappable_; }
    // The press feedback, when tappable.
    ClickView* clickView() const { return clickView_; }

private:
    BLTextBox* box_;
    ClickView* clickView_ = nullptr;
    bool tappable_;
};

// The painted box of a BLTextView.
class BLTextBox : public QWidget {
    Q_OBJECT
public:
    explicit BLTextBox(const BLTextViewParams& params, QWidget* parent = nullptr);
    const BLTextViewParams& params() const { return params_; }
    void setText(const QString& text);
    void setBgColor(std::optional<QColor> color);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont textFont() const;
    BLTextViewParams params_;
};

struct BLContainerParams {
    QColor color = Qt::transparent;
    double radius = 0;
    std::optional<double> width{};
    double borderWidth = 0;
    std::optional<QMargins> padding{};
    QWidget* child = nullptr;
    // Off for a child that never paints outside the rounding (an icon on a
    // circle): the clip is a graphics effect that renders the child offscreen on
    // every paint, and a button over a running game is painted every frame.
    bool clipChild = true;
};

// The decorated container of the screens: background, a 0xFFDDDDDD border and
// rounded corners; the child is clipped to the inner rounding (radius minus
// border width). Not tappable.
class BLContainer : public QWidget {
    Q_OBJECT
public:
    static inline const QColor kBorderColor{0xDD, 0xDD, 0xDD};

    explicit BLContainer(BLContainerParams params, QWidget* parent = nullptr);
    // The radius the child is clipped to.
    double childClipRadius() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BLContainerParams params_;
    QPixmap decoration_;
};
