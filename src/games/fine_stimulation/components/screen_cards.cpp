/*
 * Provides the buttons and the end card of the screens' overlays. Both hold the screen through a
 * QPointer and do nothing once it is gone. After their action they move keyboard focus to the game
 * view.
 */
#include "games/fine_stimulation/components/screen_cards.h"

#include "engine/widget/game_widget.h"
#include "games/kit/alert_card.h"
#include "games/kit/game_screen_frame.h"
#include "games/kit/overlay_message.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace fine_stimulation {
namespace {

void giveKeysToGame(GameScreenFrame* screen)
{
    // A screen may have no game view; then focus stays where it is.
    if (QWidget* view = screen->gameView())
        view->setFocus(Qt::OtherFocusReason);
}

} // namespace

OverlayMessageAction cardAction(GameScreenFrame* screen, const QString& text, std::function<void()> then)
{
    QPointer<GameScreenFrame> self(screen);
    return {.onTap =
                [self, then = std::move(then)] {
                    if (!self)
                        return;
                    // The card goes before `then` runs, so a card that `then` puts in the slot is
                    // not taken away with it.
                    self->overlay().clear();
                    then();
                    giveKeysToGame(self);
                },
            .text = text};
}

void showScoreDialog(GameScreenFrame* screen, int score, int misses, std::function<void()> again)
{
    auto* content = new QWidget;
    auto* lines = new QVBoxLayout(content);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->addWidget(screenTextLabel(QStringLiteral("得分: %1").arg(score), 16));
    lines->addWidget(screenTextLabel(QStringLiteral("未命中: %1").arg(misses), 16));
    // The alert may outlive the screen, so the screen is watched rather than held.
    QPointer<GameScreenFrame> self(screen);
    showAlert(screen, QStringLiteral("训练结束"), content, QStringLiteral("再来一局"),
              [self, again = std::move(again)] {
                  if (!self)
                      return;
                  again();
                  giveKeysToGame(self);
              });
}

} // namespace fine_stimulation
