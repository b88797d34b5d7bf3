#pragma once

#include "engine/game/frame_ticker.h"
#include "engine/widget/game_widget.h"
#include "games/binocular_vision/simultaneously_view/components/title_styles.h"
#include "games/kit/base_game_state.h"

#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class GameSoundInterface;
class QLabel;

namespace simultaneously_view {

// What a screen and its game use from outside; the program's own when unset.
// Tests hand in a recording sound service and a clock they move.
struct ScreenServices {
    GameSoundInterface* sound = nullptr;
    pyrix::MonotonicClock clock;
};
GameSoundInterface& soundOf(GameSoundInterface* sound);

struct TutorialButton {
    QString text;
    std::function<void()> then;
};

// The instructions: "训练说明" over the first line in the medium title style, an
// 8 px gap, the lines, an optional widget, and one or two buttons.
struct Tutorial {
    QString firstLine;
    QStringList lines;
    QWidget* extra = nullptr;
    std::vector<TutorialButton> buttons;

    // The buttons of most games: "重新开始" and "继续训练" when the instructions
    // were opened during play, else "开始训练".
    static std::vector<TutorialButton> playButtons(bool wasPlaying, std::function<void()> restart,
                                                   std::function<void()> resume, std::function<void()> start);
};

// The frame of the simultaneous-perception screens: the game view, an
// optional status line at the top, the left bar with the screen's texts and
// the help button, and the overlay slot above everything. The instructions
// open after the first frame. After every dialog and card the keyboard focus
// goes back to the game view.
class SVGameScreen : public BaseGameState {
    Q_OBJECT
public:
    struct Frame {
        bool topLine = false;
        TitleStyle topLineStyle = TitleStyle::large;
        // Between the texts of the left bar and before the help button.
        int barSpacing = 8;
        // Below the help button, at the foot of the bar's column.
        int belowHelp = 0;
    };

    ~SVGameScreen() override;

    pyrix::GameWidget* gameView() const { return gameView_; }
    // Null on screens without it.
    QLabel* topLine() const { return topLine_; }
    QWidget* helpButton() const { return helpButton_; }
    GameSoundInterface& sound() const { return soundOf(services_.sound); }
    const ScreenServices& services() const { return services_; }

    // The help button opens it too.
    virtual void showTutorial() = 0;

protected:
    SVGameScreen(Frame frame, ScreenServices services, QWidget* parent);

    // Called once from the derived constructor with the game it made and the
    // texts of its left bar, top to bottom (the help button comes last).
    void hostGame(std::shared_ptr<pyrix::PyrixGame> game, std::vector<QWidget*> barItems);

    // Opens the instructions; a button closes them and then runs its action
    // and gives the game view the focus. Closed from outside, nothing runs.
    void openTutorial(Tutorial tutorial);
    // A one-button alert with a text, likewise.
    void openAlert(const QString& title, const QString& text, const QString& button, std::function<void()> then);
    // The shared card in the overlay slot with one action, which takes the card
    // away, runs `then` and gives the game view the focus.
    void showCard(const QString& title, std::optional<QString> message, const QString& action,
                  std::function<void()> then);
    void focusGame();

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutLayers();
    std::function<void()> thenFocus(std::function<void()> then);

    Frame frame_;
    ScreenServices services_;
    std::shared_ptr<pyrix::PyrixGame> game_;
    QPointer<pyrix::GameWidget> gameView_;
    QLabel* topLine_ = nullptr;
    QWidget* helpButton_ = nullptr;
    bool firstFrameSeen_ = false;
};

} // namespace simultaneously_view
