#pragma once

#include "games/binocular_vision/simultaneously_view/connect_dots_sv/connect_dots_game.h"
#include "games/kit/game_screen_frame.h"

#include <memory>

class QLabel;

namespace connect_dots_sv {

// The screen of "对点连线": the progress line at the top, "清空" and "确认"
// at the bottom, the help button, and the plain card after a solved level.
class ConnectDotsWidget : public GameScreenFrame {
    Q_OBJECT
public:
    explicit ConnectDotsWidget(ScreenServices services = {}, QWidget* parent = nullptr);

    ConnectDotsGame& game() const { return *game_; }
    QLabel* progressLabel() const { return progress_; }
    QWidget* clearButton() const { return clear_; }
    QWidget* confirmButton() const { return confirm_; }
    const QString& statusValue() const { return statusValue_; }

    static QString progressText(int drawn, int wanted);

    // The help button opens them too.
    void showTutorial();

protected:
    void afterFirstFrame() override { showTutorial(); }
    void layoutExtraLayers() override;

private:
    void _handleStateChange(const QString& message);
    void showNextLevelOverlay();
    void showGameCompleteOverlay();

    std::shared_ptr<ConnectDotsGame> game_;
    QLabel* progress_;
    QWidget* buttons_;
    QWidget* clear_;
    QWidget* confirm_;
    QString statusValue_ = QStringLiteral("准备开始");
};

} // namespace connect_dots_sv
