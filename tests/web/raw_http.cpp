/*
 * Sends one GET over a raw TCP socket to the loopback server and collects the reply's status,
 * headers and body. The constructor wires the socket's signals; every read appends to the buffer
 * and reparses it from the start. The request counts as finished once the body reaches its
 * content-length, when the server disconnects, or on any socket error but a remote close. rawGet()
 * spins the event loop until then and gives an empty reply on timeout.
 */
#include "raw_http.h"

#include <QHostAddress>
#include <QtTest>

RawHttpRequest::RawHttpRequest(quint16 port, QByteArray target, QObject* parent) : QObject(parent)
{
    connect(&socket_, &QTcpSocket::connected, this, [this, target] {
        // "Connection: close" lets a reply without content-length still end, at the disconnect.
        socket_.write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    });
    connect(&socket_, &QTcpSocket::readyRead, this, [this] {
        received_ += socket_.readAll();
        parse();
    });
    connect(&socket_, &QTcpSocket::disconnected, this, [this] {
        received_ += socket_.readAll();
        parse();
        finished_ = true;
    });
    connect(&socket_, &QTcpSocket::errorOccurred, this, [this] {
        // A remote close is left to the disconnected handler, which reads what remains first.
        if (socket_.error() != QAbstractSocket::RemoteHostClosedError)
            finished_ = true;
    });
    socket_.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
}

RawHttpRequest::~RawHttpRequest()
{
    // The socket outlives the other members; it must not report into them.
    socket_.disconnect(this);
    socket_.abort();
}

void RawHttpRequest::parse()
{
    const qsizetype headerEnd = received_.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    const QList<QByteArray> lines = received_.left(headerEnd).split('\n');
    // Lines split on '\n' keep their '\r', hence trimmed(); "HTTP/1.1 200 OK" gives 200 at index
    // 1.
    const QList<QByteArray> statusLine = lines.value(0).trimmed().split(' ');
    status_ = statusLine.value(1).toInt();
    // Headers are rebuilt on every reparse; names are lowercased for lookup.
    headers_.clear();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            headers_.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    body_ = received_.mid(headerEnd + 4);
    bool sized = false;
    const qsizetype length = headers_.value("content-length").toLongLong(&sized);
    // With content-length 5 and 7 body bytes, the body is cut to 5.
    if (sized && body_.size() >= length) {
        body_.truncate(length);
        finished_ = true;
    }
}

RawReply rawGet(quint16 port, const QByteArray& target, int timeoutMs)
{
    RawHttpRequest request(port, target);
    if (!QTest::qWaitFor([&] { return request.finished(); }, timeoutMs))
        return {};
    return {request.status(), request.header("content-type"), request.body()};
}
