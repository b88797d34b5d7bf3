#include "common/utils/common_util.h"

#include <QTimer>

void delay(int ms, QObject* context, std::function<void()> then)
{
    QTimer::singleShot(ms, context, std::move(then));
}

bool showControls() { return false; }
