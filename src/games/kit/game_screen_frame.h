#pragma once

#include "engine/widget/game_widget.h"
#include "games/kit/alert_card.h"
#include "games/kit/base_game_state.h"
#include "games/kit/play_control.h"
#include "games/kit/screen_services.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class GameSoundInterface;
class QLabel;
struct OverlayMessageAction;

namespace pyrix {
class PyrixGame;
} // namespace pyrix

// The frame that every game screen shares: the game view filling the screen,
// an optional strip of texts across the top, the left bar of round buttons
// (help, and settings where a screen asks for them; they never take the
// focus), layers of the screen's own, and the overlay slot on top. Once its
// first frame has been painted it calls afterFirstFrame(). Its cards and
// dialogs give the keys back to the game view when they close.
class GameScreenFrame : public BaseGameState {
    Q_OBJECT
public:
    ~GameScreenFrame() override;

    pyrix::GameWidget* gameView() const { return gameView_; }
    QWidget* helpButton() const { return helpButton_; }
    // Null on screens without one.
    QWidget* settingsButton() const { return settingsButton_; }
    QWidget* restartButton() const { return restartButton_; }
    const ScreenServices& services() const { return services_; }
    GameSoundInterface& sound() const { return services_.soundService(); }

    // The buttons of the instructions of a game that is played, paused and
    // restarted: "重新开始" and "继续训练" when they were opened during play,
    // else "开始训练"; the first and the last begin a round.
    struct PlayActions {
        std::function<void()> restart;
        std::function<void()> resume;
        std::function<void()> start;
    };
    static std::vector<AlertCardAction> playButtons(bool wasPlaying, PlayActions actions);

protected:
    GameScreenFrame(ScreenServices services, QWidget* parent);

    // Once, from the derived constructor, with the game it made.
    void hostGame(std::shared_ptr<pyrix::PyrixGame> game);
    // The strip across the top, `top` pixels down; the frame takes it.
    void setTopArea(QWidget* area, int top);
    // The left bar: the help button, then the settings and the restart button
    // ("重新开始") of the screens that give their actions. `above`, when given, is
    // a status view placed over the buttons, everything left-aligned.
    void addLeftButtons(std::function<void()> onHelp, std::function<void()> onSettings = {},
                        QWidget* above = nullptr, std::function<void()> onRestart = {});
    // A left bar with the screen's texts above its round buttons: help, then
    // settings and restart ("重新开始") where given, 16 px apart.
    struct LeftColumn {
        std::vector<QWidget*> texts;
        // Below each text.
        int textSpacing = 8;
        std::function<void()> onHelp;
        std::function<void()> onSettings;
        std::function<void()> onRestart;
        Qt::Alignment alignment = Qt::AlignHCenter;
        // Empty space under the last button, which lifts the column in the bar.
        int belowButtons = 0;
    };
    void addLeftColumn(LeftColumn column);
    // The help button on its white round background, for a screen that places it
    // itself; it becomes helpButton(). The screen parents and places the result.
    QWidget* makeHelpButton(std::function<void()> onHelp);

    virtual void afterFirstFrame() {}
    // Screens with layers of their own place and raise them here; the left bar
    // and the overlay stay above them.
    virtual void layoutExtraLayers() {}
    // Where the game view lies: the whole screen, unless the screen frames it.
    virtual QRect gameViewGeometry() const { return rect(); }
    // After a dialog or card closes: the keys go back to the game. While a
    // dialog is open over the screen (one that an action just opened) they stay
    // with the dialog; closing it gives them back.
    void focusGame();
    // `then` followed by focusGame(); nothing once the screen is gone.
    std::function<void()> thenFocus(std::function<void()> then);

    // The instructions ("训练说明" unless `title` says otherwise): an alert card
    // over the screen with `content`, or, for the screens that keep them in
    // their overlay slot, the slot's card with `message`. Each button closes
    // them, runs its action and gives the keys back to the game; closed from
    // outside (the daily limit), they run nothing. A button that begins a round
    // (AlertCardAction::startsRound) first takes away what the round before
    // left open: the card in the overlay slot and any dialog of the screen
    // under the instructions, so no result card stays over a game that runs.
    // Returns the card shown (the navigator's top route need not be it: the
    // exit confirmation stays above it).
    struct Instructions {
        QWidget* content = nullptr;
        std::optional<QString> message;
        std::vector<AlertCardAction> buttons;
        QString title = QStringLiteral("训练说明");
    };
    QWidget* showInstructions(Instructions instructions);
    // The instructions of a game played in rounds, with their buttons made from
    // the game itself (`instructions.buttons` is not read): a running game is
    // paused and offered "重新开始" and "继续训练", else "开始训练". When given,
    // `beforeRound` runs first on the two that begin a round and is handed the
    // beginning to call once it is done (a screen that asks for the glasses
    // before every round).
    using BeforeRound = std::function<void(std::function<void()> begin)>;
    QWidget* showPlayInstructions(PlayControl& game, Instructions instructions, BeforeRound beforeRound = {});
    // A button of a card in the overlay slot: it takes the card away, runs
    // `then` and gives the keys back; nothing once the screen is gone.
    OverlayMessageAction cardAction(const QString& text, std::function<void()> then);
    // Takes away the result card of the round that ended and any dialog the
    // screen still has open; the instructions' round starters call it.
    void closeLastRoundCards();

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void layoutLayers();

private:
    std::function<void()> buttonAction(AlertCardAction action);

    ScreenServices services_;
    std::shared_ptr<pyrix::PyrixGame> game_;
    QPointer<pyrix::GameWidget> gameView_;
    QWidget* topArea_ = nullptr;
    int top_ = 0;
    QWidget* helpButton_ = nullptr;
    QWidget* settingsButton_ = nullptr;
    QWidget* restartButton_ = nullptr;
    bool firstFrameSeen_ = false;
};

// A line of text at a pixel size, for the frames' strips and dialogs.
QLabel* screenTextLabel(const QString& text, int pixelSize, bool bold = false, bool wrap = true);
