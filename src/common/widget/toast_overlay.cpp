/*
 * Keeps toasts with the time each appeared on a replaceable millisecond clock and paints them
 * centred over the widget. A 16 ms timer ticks while any toast remains, dropping expired ones and
 * repainting, so fades advance on their own. Opacity comes from each toast's age at paint time.
 * ToastHost fixes one style and a process-wide root that static show() reaches.
 */
#include "common/widget/toast_overlay.h"

#include "common/utils/common_util.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimerEvent>
#include <algorithm>
#include <cmath>

namespace {
constexpr int kToastFrameMs = 16;

QPointer<ToastHost>& rootHost()
{
    // Guarded pointer: root() yields null once the registered host is destroyed.
    static QPointer<ToastHost> host;
    return host;
}
} // namespace

ToastOverlay::ToastOverlay(ToastStyle style, QWidget* parent)
    : QWidget(parent), style_(style), clock_(monotonicMs)
{
    // Clicks pass through to whatever lies beneath the overlay.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QFont font = this->font();
    font.setPixelSize(std::max(1, int(std::lround(style_.fontSize))));
    setFont(font);
}

void ToastOverlay::setClock(Clock clock) { clock_ = std::move(clock); }

void ToastOverlay::showToast(const QString& text)
{
    if (style_.replacesShown)
        toasts_.clear();
    toasts_.push_back({text, clock_()});
    updateTicking();
    update();
}

double ToastOverlay::opacity(const Toast& toast) const
{
    const double age = double(clock_() - toast.shownAtMs);
    // Clamped to 1 so a zero fadeMs cannot divide by zero.
    const double fade = std::max(1, style_.fadeMs);
    if (age < 0 || age >= style_.lifetimeMs)
        return 0;
    // With the host style (2300, 250): age 100 gives 0.4, age 1000 gives 1.0, and age 2200 leaves
    // 100 ms and gives 0.4; age 2300, or a clock reading before shownAtMs, gives 0.
    if (age < fade)
        return age / fade;
    const double left = style_.lifetimeMs - age;
    return left < fade ? left / fade : 1.0;
}

QStringList ToastOverlay::shownTexts() const
{
    QStringList texts;
    const qint64 now = clock_();
    for (const Toast& toast : toasts_) {
        // Same test as expire(), so a toast past its lifetime is left out even before the timer
        // removes it.
        if (now - toast.shownAtMs < style_.lifetimeMs)
            texts << toast.text;
    }
    return texts;
}

double ToastOverlay::opacityAt(int index) const
{
    return index >= 0 && index < int(toasts_.size()) ? opacity(toasts_[size_t(index)]) : 0.0;
}

void ToastOverlay::expire()
{
    const qint64 now = clock_();
    std::erase_if(toasts_, [&](const Toast& toast) { return now - toast.shownAtMs >= style_.lifetimeMs; });
    updateTicking();
}

void ToastOverlay::updateTicking()
{
    // The timer exists only while toasts do, so an idle overlay wakes nothing.
    if (!toasts_.empty() && !timerId_)
        timerId_ = startTimer(kToastFrameMs);
    else if (toasts_.empty() && timerId_) {
        killTimer(timerId_);
        timerId_ = 0;
    }
}

void ToastOverlay::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timerId_)
        return;
    expire();
    update();
}

void ToastOverlay::paintEvent(QPaintEvent*)
{
    if (toasts_.empty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font());
    const QFontMetricsF metrics(font());
    // 80 % of the width less horizontal padding, at least 40: a 500 px overlay with host padding
    // wraps at 376.
    const double maxTextWidth = std::max(40.0, width() * 0.8 - style_.padding.left() - style_.padding.right());
    for (const Toast& toast : toasts_) {
        const double o = opacity(toast);
        if (o <= 0)
            continue;
        const QRectF textBox = metrics.boundingRect(QRectF(0, 0, maxTextWidth, 10000),
                                                    Qt::AlignCenter | Qt::TextWordWrap, toast.text);
        const QSizeF boxSize(textBox.width() + style_.padding.left() + style_.padding.right(),
                             textBox.height() + style_.padding.top() + style_.padding.bottom());
        // Every toast is centred on the same spot, so later ones paint over earlier ones.
        const QRectF box(QPointF((width() - boxSize.width()) / 2, (height() - boxSize.height()) / 2), boxSize);
        painter.setOpacity(o);
        QPainterPath shape;
        shape.addRoundedRect(box, style_.radius, style_.radius);
        painter.fillPath(shape, style_.background);
        painter.setPen(Qt::white);
        painter.drawText(box.marginsRemoved(QMarginsF(style_.padding)), Qt::AlignCenter | Qt::TextWordWrap,
                         toast.text);
    }
}

ToastHost::ToastHost(QWidget* parent) : ToastOverlay(hostStyle(), parent) {}

ToastStyle ToastHost::hostStyle()
{
    return {.lifetimeMs = 2300,
            .fadeMs = 250,
            .replacesShown = false,
            .fontSize = 15,
            .background = QColor(0, 0, 0, 222),
            .radius = 10,
            .padding = QMargins(12, 6, 12, 6)};
}

ToastHost* ToastHost::root() { return rootHost(); }
void ToastHost::setRoot(ToastHost* host) { rootHost() = host; }

void ToastHost::show(const QString& text)
{
    if (ToastHost* host = root())
        host->showToast(text);
}
