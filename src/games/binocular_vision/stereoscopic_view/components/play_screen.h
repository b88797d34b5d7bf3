#pragma once

#include "games/kit/game_screen_frame.h"
#include "games/kit/setting_dialog/sv_bean.h"

#include <QPointer>
#include <functional>
#include <memory>

class QLabel;

namespace stereoscopic_view {

// The frame of the depth games that are played, paused and restarted: an
// optional hint across the top (from 120 px in from the left edge, centred,
// passing the pointer to the game) and the left bar; their instructions are
// the kit's (showPlayInstructions).
class PlayScreen : public GameScreenFrame {
    Q_OBJECT
public:
    QLabel* hintLabel() const { return hintLabel_; }

protected:
    using GameScreenFrame::GameScreenFrame;

    void setHint(const QString& text);

    // The settings dialog with the glasses group; a confirmation runs `then`
    // with the record and gives the game the keys again. Closed without an
    // answer, it runs nothing.
    void askGlasses(std::function<void(const std::shared_ptr<SVBean>&)> then);
    // What comes before a round of a game that asks for the glasses first
    // (showPlayInstructions' `beforeRound`): the settings dialog, whose record
    // the game takes (its useSettings) before the round begins. Closed
    // without an answer, no round begins.
    template <typename G>
    BeforeRound glassesFirst(std::weak_ptr<G> game)
    {
        QPointer<PlayScreen> self(this);
        return [self, game](std::function<void()> begin) {
            if (!self)
                return;
            self->askGlasses([game, begin = std::move(begin)](const std::shared_ptr<SVBean>& bean) {
                auto alive = game.lock();
                if (!alive)
                    return;
                alive->useSettings(bean);
                begin();
            });
        };
    }
    // A one-button dialog with `text`; its button closes it, runs `then` and
    // gives the keys back. Closed from outside, it runs nothing.
    void showMessage(const QString& title, const QString& text, const QString& button, std::function<void()> then);

private:
    QLabel* hintLabel_ = nullptr;
};

} // namespace stereoscopic_view
