#pragma once

#include "engine/widget/game_widget.h"
#include "games/kit/base_game_state.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QLabel;

namespace pyrix {
class PyrixGame;
} // namespace pyrix

// The frame that the red-blue game screens share: the game view filling the
// screen, an optional strip of texts across the top, the left bar of round
// buttons (help, and settings where a screen asks for them; they never take
// the focus), layers of the screen's own, and the overlay slot on top. Once
// its first frame has been painted it calls afterFirstFrame().
class GameScreenFrame : public BaseGameState {
    Q_OBJECT
public:
    ~GameScreenFrame() override;

    pyrix::GameWidget* gameView() const { return gameView_; }
    QWidget* helpButton() const { return helpButton_; }
    // Null on screens without one.
    QWidget* settingsButton() const { return settingsButton_; }
    QWidget* restartButton() const { return restartButton_; }

protected:
    explicit GameScreenFrame(QWidget* parent);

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
    };
    void addLeftColumn(LeftColumn column);
    // The help button on its white round background, for a screen that places it
    // itself; it becomes helpButton(). The screen parents and places the result.
    QWidget* makeHelpButton(std::function<void()> onHelp);

    virtual void afterFirstFrame() {}
    // Screens with layers of their own place and raise them here; the left bar
    // and the overlay stay above them.
    virtual void layoutExtraLayers() {}
    // After a dialog or card closes: the keys go back to the game.
    void focusGame();

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void layoutLayers();

private:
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
