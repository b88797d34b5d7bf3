#pragma once

#include "support/hang_guard.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QTcpSocket>

// A bare HTTP/1.1 client over a socket: the request target goes out exactly
// as given, so escapes and dot segments reach the server unparsed.
class RawHttpRequest : public QObject {
public:
    RawHttpRequest(quint16 port, QByteArray target, QObject* parent = nullptr);
    ~RawHttpRequest() override;

    bool finished() const { return finished_; }
    int status() const { return status_; }
    QByteArray header(const QByteArray& name) const { return headers_.value(name.toLower()); }
    QByteArray body() const { return body_; }

private:
    void parse();

    QTcpSocket socket_;
    QByteArray received_;
    QMap<QByteArray, QByteArray> headers_;
    QByteArray body_;
    int status_ = 0;
    bool finished_ = false;
};

struct RawReply {
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

// Sends one GET to 127.0.0.1:port and waits (spinning the event loop) for the
// whole answer; status 0 when none came within the timeout.
RawReply rawGet(quint16 port, const QByteArray& target, int timeoutMs = kittest::kHangGuardMs);
