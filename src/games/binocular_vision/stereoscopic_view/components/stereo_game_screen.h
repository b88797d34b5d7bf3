#pragma once

#include "games/kit/game_callbacks.h"
#include "games/kit/game_screen_frame.h"
#include "games/kit/setting_dialog/sv_bean.h"

#include <QStringList>
#include <functional>
#include <memory>

class QLabel;

namespace stereoscopic_view {

// The frame of the stereopsis screens: an optional hint across the top, the
// help button (and the settings button on screens that ask for the glasses).
// After the first frame it asks for the glasses (glasses only) or goes
// straight to the instructions; a confirmed settings dialog always leads to
// the instructions again, whose "开始训练" starts the game.
class StereoGameScreen : public GameScreenFrame {
    Q_OBJECT
public:
    struct Texts {
        QStringList tutorialLines = {};
        QString hint = {}; // none when empty
        int hintTop = 8;
        // The hint is centred between this and the right edge (margins aside).
        int hintLeft = 0;
        // Space around the hint's text on every side.
        int hintMargin = 0;
        bool asksForGlasses = false;
    };

    QLabel* hintLabel() const { return hintLabel_; }

    void showSetting();
    void showTutorial();

protected:
    StereoGameScreen(ScreenServices services, Texts texts, QWidget* parent);
    // What a game made by the derived constructor tells this screen; nothing
    // once the screen is gone.
    GameCallbacks gameCallbacks();
    // Called once from the derived constructor, with the game it made.
    void hostGame(std::shared_ptr<pyrix::PyrixGame> game);

    // "开始训练" in the instructions. A result card that was up is gone by then,
    // and the round after it has begun.
    virtual void startGame() = 0;
    // The glasses of a confirmed settings dialog.
    virtual void setGlassesType(GlassesType) {}
    virtual void handleResult(bool right) {}
    void handleStateChange(const QString& text);

    // The card after an answer or at the end, with one button.
    struct ResultCard {
        QString title;
        QString message;
        // The round after the result: its button begins it, and so does a round
        // started from the instructions while the card is up (the card goes).
        std::function<void()> nextRound = {};
        QString button = QStringLiteral("再来一次");
        // The button then starts the game as "开始训练" does.
        bool buttonStarts = false;
    };
    void showResultCard(ResultCard card);

    void afterFirstFrame() override;

private:
    void beginNextRound();

    Texts texts_;
    QLabel* hintLabel_ = nullptr;
    // Set while a result card is up.
    std::function<void()> nextRound_;
};

} // namespace stereoscopic_view
