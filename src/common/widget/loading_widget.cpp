/*
 * Provides the spinner and the loading view built on it. The spinner repaints on a timer of about
 * 16 ms while shown, and each frame derives its angle and arc length from the time elapsed since
 * it was last shown. A late frame therefore skips ahead and never slows the turn. LoadingWidget
 * stacks a grey spinner above a bold label, centred between two equal stretches.
 */
#include "common/widget/loading_widget.h"

#include "common/utils/common_util.h"
#include "common/widget/common_widget.h"

#include <QPainter>
#include <QTimerEvent>
#include <QVBoxLayout>
#include <cmath>

namespace {
constexpr int kFrameMs = 16;
// One full turn, and one full grow-and-shrink of the arc, takes 1200 ms.
constexpr double kTurnMs = 1200;
} // namespace

InkDropSpinner::InkDropSpinner(double size, QColor color, QWidget* parent)
    : QWidget(parent), size_(size), color_(color)
{
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize InkDropSpinner::sizeHint() const
{
    const int side = int(std::ceil(size_));
    return {side, side};
}

void InkDropSpinner::showEvent(QShowEvent*)
{
    // The clock restarts on each show, so the spinner always reappears at the start of its cycle.
    startedMs_ = monotonicMs();
    // The guard stops a repeated show event from starting a second timer.
    if (!timerId_)
        timerId_ = startTimer(kFrameMs);
}

// Nothing ticks while nobody can see it.
void InkDropSpinner::hideEvent(QHideEvent*)
{
    if (timerId_)
        killTimer(timerId_);
    timerId_ = 0;
}

void InkDropSpinner::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == timerId_)
        update();
}

void InkDropSpinner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // t is the fraction of the current turn: 1500 ms after showing, fmod leaves 300, so t is 0.25.
    const double t = std::fmod(double(monotonicMs() - startedMs_), kTurnMs) / kTurnMs;
    // The stroke is an eighth of the size, and the ring is inset by a full stroke: size 40 gives a
    // stroke of 5 and a 30 x 30 ring at (5, 5).
    const double stroke = size_ / 8;
    const QRectF ring = QRectF(0, 0, size_, size_).adjusted(stroke, stroke, -stroke, -stroke);
    // The arc grows and shrinks while it turns, like a drop spreading in ink.
    const double sweep = 30 + 270 * (0.5 - 0.5 * std::cos(2 * M_PI * t));
    // Qt counts angles counter-clockwise, so a start angle that falls by 360 per turn moves the
    // arc clockwise.
    const double start = -360 * t - 90;
    painter.setPen(QPen(color_, stroke, Qt::SolidLine, Qt::RoundCap));
    // Qt's drawArc takes sixteenths of a degree, and the negative span draws clockwise from the
    // start angle.
    painter.drawArc(ring, int(start * 16), int(-sweep * 16));
    QColor faint = color_;
    faint.setAlphaF(0.25);
    // The full ring underneath is drawn at a quarter opacity and half the stroke width as a faint
    // track.
    painter.setPen(QPen(faint, stroke / 2));
    painter.drawEllipse(ring);
}

LoadingWidget::LoadingWidget(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    // The two equal stretches centre the spinner and label vertically, 24 px apart.
    layout->setSpacing(24);
    layout->addStretch(1);
    layout->addWidget(new InkDropSpinner(30, QColor(0x66, 0x66, 0x66)), 0, Qt::AlignHCenter);
    layout->addWidget(styledLabel(QStringLiteral("加载中"), 12, QColor(0xCC, 0xCC, 0xCC), QFont::Bold), 0,
                      Qt::AlignHCenter);
    layout->addStretch(1);
}
