#pragma once

#include "games/kit/game_screen_frame.h"
#include "games/kit/setting_dialog/sv_bean.h"

#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class QLabel;

namespace stereoscopic_view {

// The frame of the depth games that are played, paused and restarted: an
// optional hint across the top (from 120 px in from the left edge, centred,
// passing the pointer to the game), the left bar, and the instructions,
// whose buttons depend on whether a game was running when they opened.
class PlayScreen : public GameScreenFrame {
    Q_OBJECT
public:
    QLabel* hintLabel() const { return hintLabel_; }

protected:
    using GameScreenFrame::GameScreenFrame;

    void setHint(const QString& text);

    // "训练说明" with the reminder and `lines`, and the buttons of a game
    // that was playing or not (playButtons).
    void showPlayInstructions(const QStringList& lines, bool wasPlaying, PlayActions actions);
    // The settings dialog with the glasses group; a confirmation runs `then`
    // with the record and gives the game the keys again. Closed without an
    // answer, it runs nothing.
    void askGlasses(std::function<void(const std::shared_ptr<SVBean>&)> then);
    // "开始训练" (or with `restart` "重新开始") of a game that asks for the
    // glasses first: the record becomes the game's, then it is reset if asked
    // and started.
    template <typename G>
    std::function<void()> startWithGlasses(std::weak_ptr<G> game, bool restart)
    {
        QPointer<PlayScreen> self(this);
        return [self, game, restart] {
            if (!self)
                return;
            self->askGlasses([game, restart](const std::shared_ptr<SVBean>& bean) {
                auto alive = game.lock();
                if (!alive)
                    return;
                alive->bean = bean;
                if (restart)
                    alive->reset();
                alive->start();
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
