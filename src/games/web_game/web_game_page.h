#pragma once

#include <QWebEnginePage>

namespace web_game {

class PageHandlers;

// The page of a web game screen: it copies the page console into the program
// log, opens no other window, and denies every permission a page asks for
// (camera, microphone, screen capture, location, notifications, ...): the
// games need none of them. The page handlers are published on its web channel.
class WebGamePage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit WebGamePage(QWebEngineProfile* profile, QObject* parent = nullptr);

    PageHandlers* handlers() const { return handlers_; }

Q_SIGNALS:
    // Every line the page writes to its console, as it is logged.
    void consoleMessage(const QString& message);

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
                                  const QString& sourceId) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    void denyFeature(const QUrl& origin, Feature feature);

    PageHandlers* handlers_;
};

} // namespace web_game
