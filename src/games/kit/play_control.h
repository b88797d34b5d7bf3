#pragma once

// What a screen may do with the rounds of its game, the one way every game
// offers: the screen asks through these and never writes the game's fields.
// A game played in rounds implements all of them; the instructions of the
// screen build their buttons from them (GameScreenFrame::showPlayInstructions).
class PlayControl {
public:
    virtual ~PlayControl() = default;

    // A round is under way: started, not over. Paused or not.
    virtual bool isRunning() const = 0;
    // Holds the round where it is; nothing moves until resume().
    virtual void pause() = 0;
    // Goes on with the round that pause() held.
    virtual void resume() = 0;
    // Throws the round away and begins a new one from its start.
    virtual void restart() = 0;
    // Begins the first round; the same as restart() unless the game says otherwise.
    virtual void start() { restart(); }

protected:
    PlayControl() = default;
    PlayControl(const PlayControl&) = default;
    PlayControl& operator=(const PlayControl&) = default;
};
