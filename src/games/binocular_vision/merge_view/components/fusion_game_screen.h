#pragma once

#include "engine/widget/game_widget.h"
#include "games/binocular_vision/merge_view/random_dot/fusion_callbacks.h"
#include "games/binocular_vision/merge_view/random_dot/fusion_play.h"
#include "games/kit/game_screen_frame.h"
#include "games/kit/setting_dialog/sv_bean.h"

#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class QLabel;
class QWidget;

namespace random_dot {
class SeparationNotifier;
}

namespace merge_view {

// The frame of the random-dot fusion screens: the game view with the status
// texts at the top, a left bar with the help and the settings button, and the
// overlay slot. After the first frame it asks for the glasses and the mode,
// then shows the instructions; the game answers keys only once started.
class FusionGameScreen : public GameScreenFrame {
    Q_OBJECT
public:
    struct Texts {
        QString status;
        int statusFontSize = 16;
        QStringList tutorialLines;
        // The separation line's text; "当前距离: " and one decimal when empty.
        std::function<QString(double separation)> separationLine;
        // The fixed status text goes below the separation line instead of above it.
        bool statusBelow = false;
    };

    QLabel* statusLabel() const { return statusLabel_; }
    // Null on screens without the separation line.
    QLabel* separationLabel() const { return separationLabel_; }

    // Pauses the game (its keys stop) and asks for the settings; `first` goes
    // on to the instructions, later ones restart the training.
    void showSetting(bool first = false);
    void showTutorial();

protected:
    FusionGameScreen(ScreenServices services, Texts texts, QWidget* parent);
    // What a game made by the derived constructor tells this screen (nothing
    // once the screen is gone).
    random_dot::FusionCallbacks gameCallbacks();
    // Called once from the derived constructor, with the game it made: "开始训练"
    // starts it, a later confirmation of the settings restarts it.
    void hostGame(std::shared_ptr<pyrix::PyrixGame> game, random_dot::FusionPlay& play,
                  random_dot::SeparationNotifier* separation);

    // Every judged answer brings the next round (games that judge none have no rounds to bring).
    virtual void nextRound() {}

    // Shows the separation line again, for a line that holds more than the separation.
    void refreshSeparationLine();
    void handleResult(bool right);
    void handleStateChange(const QString& text);

    void afterFirstFrame() override { showSetting(true); }

private:
    Texts texts_;
    // The game hostGame() was given, which lives as long as the screen.
    random_dot::FusionPlay* play_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QLabel* separationLabel_ = nullptr;
    QPointer<random_dot::SeparationNotifier> separation_;
};

} // namespace merge_view
