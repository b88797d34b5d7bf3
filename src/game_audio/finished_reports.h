#pragma once

#include <QObject>

// Carries SDL's reports of finished plays from its mixing thread to the UI
// thread as a queued signal. Qt copies a queued signal's arguments into the
// event itself, so the UI thread reads nothing the mixing thread wrote. (A
// queued functor would be written on the one thread and read on the other,
// handed over under a lock inside Qt that the thread sanitizer cannot see.)
class FinishedReports : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void finished(int channel, int generation);
};
