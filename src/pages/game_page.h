#pragma once

#include "pages/game_info.h"
#include "pages/game_page_controller.h"
#include "platform/app_lifecycle.h"

#include <QWidget>
#include <memory>

class GameTimeWidget;

// Hosts one catalogue entry full-window: its game screen, and above it in the
// top-left corner the close button and the training clock. While open it keeps
// the screen awake, follows the application's lifecycle (music and clock pause
// while the application is not active), publishes the window height for the
// random-dot games and asks before the patient leaves. Closed by the exit
// confirmation, by the clock at the daily limit, or by a screen that ends itself
// (with a text result).
class GamePage : public QWidget {
    Q_OBJECT
public:
    explicit GamePage(GameInfo info, QWidget* parent = nullptr);
    ~GamePage() override;

    const GameInfo& info() const { return info_; }
    const GamePageController& controller() const { return *controller_; }
    QWidget* gameScreen() const { return screen_; }
    GameTimeWidget* timeWidget() const { return timeWidget_; }

    // Asks whether to leave; "退出" stops the music and closes the page.
    void showExitConfirmDialog();
    void didChangeAppLifecycleState(AppLifecycleState state);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void publishScreenHeight();
    QWidget* buildTopRow();

    GameInfo info_;
    std::shared_ptr<GamePageController> controller_;
    QWidget* screen_ = nullptr;
    QWidget* topRow_ = nullptr;
    GameTimeWidget* timeWidget_ = nullptr;
    bool backGuardInstalled_ = false;
};
