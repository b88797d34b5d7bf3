#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace web_game {

// The named handlers through which a web game reports its events. The game
// only reports: each call is logged and answered true.
class PageHandlers : public QObject {
    Q_OBJECT
public:
    // Longest argument text written to the log; a page may pass anything.
    static constexpr qsizetype kMaxLoggedArguments = 2000;

    using QObject::QObject;

    // The handler names in the order of registration.
    static const QStringList& names();

    // `arguments` is the page's argument list in text form. True for a known
    // handler; an unknown name gets no answer (null), which the page sees as a failure.
    Q_INVOKABLE QVariant callHandler(const QString& name, const QString& arguments);
    // What the page bridge posts through window.chrome.webview. Nothing reads
    // these messages; they are only logged at debug level.
    Q_INVOKABLE void postMessage(const QString& message);

    // The log line of one call, arguments capped.
    static QString logLine(const QString& name, const QString& arguments);
};

} // namespace web_game
