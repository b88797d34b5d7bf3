#pragma once

// Plays any game screen the way a patient does, with no knowledge of the game:
// it answers whatever layer asks (a dialog of the navigator above the screen, or
// the card in a game screen's overlay slot) by choosing an answer in every open
// group of choices and pressing the confirming button, it drives the frame loop
// of every engine view on the screen, and it gives a scripted input now and then
// so that a game waiting for the player still moves. Shared by the every-entry
// soak test and the frame-time benchmark, so that a new screen joins both unchanged.

#include <QList>
#include <QPointer>
#include <QRandomGenerator>
#include <QString>
#include <QWidget>

class Navigator;

namespace pyrix {
class GameWidget;
}

namespace pagestest {

class ScreenPlayer {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    // `navigator` holds the dialogs; `screen` is the game screen or a page around it.
    ScreenPlayer(Navigator& navigator, QWidget* screen);

    // The layer waiting for an answer: the dialog on top of the navigator, else
    // the card shown in a game screen's overlay slot; null when nothing asks.
    QWidget* askingLayer() const;
    // Answers `layer` as a player would. False when it offers nothing to press
    // (then the back action is tried, as a player would press Esc).
    bool answer(QWidget* layer);
    // Answers layers until none asks any more, at most `most` of them; the number answered.
    int answerAll(int most = 12);
    // The text of every button the player sees on `layer`, left to right.
    static QStringList buttonTexts(QWidget* layer);

    // The engine views of the screen that run a game now.
    QList<pyrix::GameWidget*> runningViews() const;
    // One frame of `dt` seconds through every running view's frame callback
    // (update, then a scheduled repaint); false when the screen has no running view.
    bool driveFrame(double dt = kFrameSeconds);
    // What the player does at frame `n`: an arrow key or Space every few frames,
    // a tap in the middle of the game now and then.
    void scriptedInput(int n);
    // What a restless player does now and then, drawn from `random`: a tap
    // anywhere on the game, a drag across it, or a key (arrows, Space, Enter, a
    // letter); nothing on most frames. Through the window, as real input goes.
    void randomInput(QRandomGenerator& random);

private:
    Navigator& navigator_;
    QPointer<QWidget> screen_;
};

} // namespace pagestest
