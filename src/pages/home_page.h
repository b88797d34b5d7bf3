#pragma once

#include "common/widget/navigator.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <functional>

class BLTextView;
class LoadingWidget;
class ToggleSwitch;

// The first page: a short loading screen, then the title over the animated
// background with "开始训练", the settings column and the hidden test mode.
class HomePage : public QWidget {
    Q_OBJECT
public:
    using Clock = std::function<qint64()>; // milliseconds, monotonic

    static constexpr int kReadyDelayMs = 500;
    static constexpr int kTitleBurstGapMs = 200;
    static constexpr int kTitleTapsForTestMode = 11;

    explicit HomePage(QWidget* parent = nullptr);
    // For tests: the wait before the ready screen and the clock of the title taps.
    HomePage(int readyDelayMs, Clock clock, QWidget* parent = nullptr);
    ~HomePage() override;

    bool isReady() const { return ready_; }
    bool isResetTimeShown() const { return showResetTime_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void afterFirstFrame();
    void showReadyScreen();
    QWidget* buildCentreColumn();
    QWidget* buildSettingsColumn();
    void placeLayers();

    void startTraining();
    void openCatalogue();
    RouteCompletion _showVisionDialog(bool dismissible);
    RouteCompletion _showAboutDialog();
    void onTitleTap();
    void resetTime();

    int readyDelayMs_;
    Clock clock_;
    QImage background_;
    QPixmap cover_;
    bool firstFramePainted_ = false;

    bool ready_ = false;
    int titleTapCount_ = 0;
    qint64 lastTitleTapMs_ = 0;
    bool showResetTime_ = false;

    LoadingWidget* loading_ = nullptr;
    QWidget* animatedBackground_ = nullptr;
    QWidget* centreColumn_ = nullptr;
    QWidget* settingsColumn_ = nullptr;
    BLTextView* resetButton_ = nullptr;
};
