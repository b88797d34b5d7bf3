#include "common/utils/common_util.h"

#include <QElapsedTimer>
#include <QTimer>

void delay(int ms, QObject* context, std::function<void()> then)
{
    // A timer owned by the context, so that it goes with the context instead of
    // firing later into nothing (a plain single shot outlives its receiver).
    auto* timer = new QTimer(context);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, context, [timer, then = std::move(then)]() mutable {
        timer->deleteLater();
        // `then` may delete the context, and this connection with it.
        auto run = std::move(then);
        run();
    });
    timer->start(ms);
}

qint64 monotonicMs()
{
    static const QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer.elapsed();
}

bool showControls() { return false; }
