#pragma once

#include "games/kit/base_game_state.h"

#include <QPointer>
#include <QString>
#include <QWebEnginePage>
#include <memory>

class QWebEngineView;

namespace web_game {

class WebGamePage;

// The screen of one packaged web game. It shows the game's instructions, then
// loads its start page from the loopback game server into an embedded browser
// view; when the server cannot be used it loads the rewritten page from memory
// (its files then come through the game scheme), and when the game's files are
// missing it shows an error page. The game only reports events through the
// named page handlers, which are logged; the screen keeps no score and never
// closes itself.
class WebGameWidget : public BaseGameState {
    Q_OBJECT
public:
    WebGameWidget(QString gamePath, QString instructions, QWidget* parent = nullptr);
    ~WebGameWidget() override;

    const QString& gamePath() const { return gamePath_; }
    const QString& instructions() const { return instructions_; }

    // Null while the spinner shows.
    QWebEngineView* webView() const { return view_; }
    WebGamePage* page() const;
    QWidget* helpButton() const { return helpButton_; }
    bool isInitializingEnvironment() const { return initializingEnvironment_; }

    // Puts the instructions card into the overlay slot.
    void showTutorial();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void initWebViewEnvironment();
    void createWebView();
    void logInitialState();
    void loadWebGame();
    void loadFromServer(int port, const QString& html, const QString& assetPath);
    void loadFallback(const QString& html, const QString& assetPath);
    void showErrorPage(const QString& error, const QString& assetPath);
    void onRenderProcessTerminated(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode);
    void probeStatus();
    void configureWindowsWebView();
    void layOut();

    // Bound to every callback that may come back after the screen is gone:
    // the web view answers pending scripts while it is being destroyed.
    std::weak_ptr<int> guard() const { return life_; }

    QString gamePath_;
    QString instructions_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    QWidget* spinner_ = nullptr;
    QWebEngineView* view_ = nullptr;
    QWidget* leftBar_ = nullptr;
    QWidget* helpButton_ = nullptr;
    bool initializingEnvironment_ = false;
    bool windowsConfigured_ = false;
    bool tutorialScheduled_ = false;
    bool rendererErrorShown_ = false;
};

} // namespace web_game
