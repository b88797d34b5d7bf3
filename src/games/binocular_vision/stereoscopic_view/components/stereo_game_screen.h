#pragma once

#include "engine/widget/game_widget.h"
#include "games/base_game_state.h"
#include "games/binocular_vision/setting_dialog/sv_bean.h"
#include "games/game_callbacks.h"

#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class QLabel;

namespace stereoscopic_view {

// The frame of the stereopsis screens: the game view, an optional hint across
// the top, a left bar with the help button (and the settings button on screens
// that ask for the glasses), and the overlay slot on top. After the first frame
// it asks for the glasses (glasses only) or goes straight to the instructions;
// a confirmed settings dialog always leads to the instructions again, whose
// "开始训练" starts the game. Buttons never take the focus: after every dialog
// the keys go back to the game view.
class StereoGameScreen : public BaseGameState {
    Q_OBJECT
public:
    struct Texts {
        QStringList tutorialLines = {};
        QString hint = {}; // none when empty
        int hintTop = 8;
        bool asksForGlasses = false;
    };

    ~StereoGameScreen() override;

    pyrix::GameWidget* gameView() const { return gameView_; }
    QWidget* helpButton() const { return helpButton_; }
    // Null on screens that never ask for the glasses.
    QWidget* settingsButton() const { return settingsButton_; }
    QLabel* hintLabel() const { return hintLabel_; }

    void showSetting();
    void showTutorial();

protected:
    StereoGameScreen(Texts texts, QWidget* parent);
    // What a game made by the derived constructor tells this screen; nothing
    // once the screen is gone.
    GameCallbacks gameCallbacks();
    // Called once from the derived constructor, with the game it made.
    void hostGame(std::shared_ptr<pyrix::PyrixGame> game);

    // "开始训练" in the instructions.
    virtual void startGame() = 0;
    // The glasses of a confirmed settings dialog.
    virtual void setGlassesType(GlassesType) {}
    virtual void handleResult(bool right) {}
    void handleStateChange(const QString& text);

    // A card over the game with one "再来一次", which takes the card away and runs `then`.
    void showResultCard(const QString& title, const QString& message, std::function<void()> then = {});
    // Screens with layers of their own place and raise them here; the overlay stays on top.
    virtual void layoutExtraLayers() {}
    void focusGame();

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutLayers();

    Texts texts_;
    std::shared_ptr<pyrix::PyrixGame> game_;
    QPointer<pyrix::GameWidget> gameView_;
    QLabel* hintLabel_ = nullptr;
    QWidget* helpButton_ = nullptr;
    QWidget* settingsButton_ = nullptr;
    bool firstFrameSeen_ = false;
};

} // namespace stereoscopic_view
