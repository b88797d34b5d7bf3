#pragma once

#include "pages/game_info.h"
#include "pages/game_page_controller.h"

#include <QWidget>
#include <memory>

class QTimer;
class StrokeText;

// The training clock in the corner of a game page: today's seconds of the entry's
// budget as minutes and seconds. It adds a second for every second the page is not
// paused, stores the total every second (a killed program loses at most the last
// one), and at the daily limit closes what is on top, stops the music and tells the
// patient to change the subject or come back tomorrow.
class GameTimeWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTickMs = 1000;

    GameTimeWidget(GameInfo info, std::shared_ptr<GamePageController> controller, QWidget* parent = nullptr);

    int seconds() const { return _seconds; }
    QString timeText() const { return _timeText; }
    bool isTicking() const;
    bool isLimitDialogShown() const { return _limitDialogShown; }

    // One second of training: what the timer does every second.
    void tick();

    // For tests: the timer's interval for counters created from now on (0 restores
    // one second). A very long interval leaves the ticks to the test.
    static void setTickIntervalForTesting(int ms);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int timeOfTypeToday() const;
    void startTimer();
    void reachLimit();

    GameInfo info_;
    std::shared_ptr<GamePageController> controller_;
    StrokeText* text_;
    QTimer* _timer = nullptr;
    int _seconds = 0;
    QString _timeText;
    bool _limitDialogShown = false;
    bool firstFramePainted_ = false;
};
