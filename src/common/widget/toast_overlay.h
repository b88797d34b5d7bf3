#pragma once

#include <QColor>
#include <QMargins>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

struct ToastStyle {
    int lifetimeMs;        // from appearing to gone, fades included
    int fadeMs;            // fade in at the start, fade out at the end
    bool replacesShown;    // a new toast removes the ones still shown
    double fontSize;
    QColor background;
    double radius;
    QMargins padding;
};

// A layer that shows short texts in the middle of what it covers; it takes no
// input, so it can lie above everything, dialogs included.
class ToastOverlay : public QWidget {
    Q_OBJECT
public:
    using Clock = std::function<qint64()>; // milliseconds, monotonic

    explicit ToastOverlay(ToastStyle style, QWidget* parent = nullptr);

    void showToast(const QString& text);
    // The texts still shown, oldest first, and the opacity of each now.
    QStringList shownTexts() const;
    double opacityAt(int index) const;
    const ToastStyle& style() const { return style_; }

    // For tests: the time source that fades and expiry read.
    void setClock(Clock clock);
    // Drops the toasts whose time is over; run on every frame while any is shown.
    void expire();

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    struct Toast {
        QString text;
        qint64 shownAtMs;
    };
    double opacity(const Toast& toast) const;
    void updateTicking();

    ToastStyle style_;
    Clock clock_;
    std::vector<Toast> toasts_;
    int timerId_ = 0;
};

// The root view's toast host: white text 15 on black at 87 %, radius 10, shown
// 2.3 s with 250 ms fades; a new toast leaves the ones already shown in place.
class ToastHost : public ToastOverlay {
    Q_OBJECT
public:
    explicit ToastHost(QWidget* parent = nullptr);
    static ToastStyle hostStyle();

    static ToastHost* root();
    static void setRoot(ToastHost* host);
    // Shows a toast through the root host, when there is one.
    static void show(const QString& text);
};
