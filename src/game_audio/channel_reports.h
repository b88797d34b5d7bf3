#pragma once

#include <QObject>

// Carries what happens to the mixer channels to the UI thread as queued
// signals, in the order it happened: SDL's reports of finished plays, sent
// from its mixing thread, and the UI thread's own releases, which must come
// after every report already on its way. Qt copies a queued signal's arguments
// into the event itself, so the UI thread reads nothing the mixing thread
// wrote. (A queued functor would be written on the one thread and read on the
// other, handed over under a lock inside Qt that the thread sanitizer cannot see.)
class ChannelReports : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void finished(int channel, int generation);
    void released(int channel, int generation);
};
