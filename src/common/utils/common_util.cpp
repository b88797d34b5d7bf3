#include "common/utils/common_util.h"

#include <QElapsedTimer>
#include <QTimer>

void delay(int ms, QObject* context, std::function<void()> then)
{
    QTimer::singleShot(ms, context, std::move(then));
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
