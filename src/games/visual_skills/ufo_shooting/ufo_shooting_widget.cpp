/*
 * Builds the UFO shooting screen around a shared UfoShootingGame. The constructor routes the
 * game's callbacks into the widget's stored values, hosts the game, and puts a centred lives line
 * across the top. Every state text is kept in stateText_ and also passed to showGameOverDialog.
 * Only an ended-game text opens the end dialog, and it does so after a delay on the game's round
 * timers. The dialog's restart button restarts the game and returns focus to it.
 */
#include "games/visual_skills/ufo_shooting/ufo_shooting_widget.h"

#include "common/widget/common_widget.h"
#include "games/kit/alert_card.h"
#include "games/kit/game_dialogs.h"
#include "games/visual_skills/components/visual_skills_states.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

namespace ufo_shooting {
namespace {

// Example: 7 lives gives the label followed by "7".
QString livesText(int lives) { return QStringLiteral("生命：") + QString::number(lives); }

} // namespace

UfoShootingWidget::UfoShootingWidget(ScreenServices services, QWidget* parent)
    : GameScreenFrame(std::move(services), parent)
{
    // Each callback holds a QPointer, which turns null once the widget is destroyed. A callback
    // that arrives after that returns without touching the widget.
    QPointer<UfoShootingWidget> self(this);
    game_ = std::make_shared<UfoShootingGame>(this->services(), UfoShootingCallbacks{
        .onScoreChange = [self](int score) { if (self) self->scoreValue_ = score; },
        .onLivesChange = [self](int lives) { if (self) self->setLives(lives); },
        .onStateChange =
            [self](const QString& text) {
                if (!self)
                    return;
                // Every state is stored here; showGameOverDialog decides whether it opens
                // anything.
                self->stateText_ = text;
                self->showGameOverDialog(text);
            },
        // Every frame: kept, nothing shows it.
        .onTimeChange = [self](double left) { if (self) self->timeLeftValue_ = left; }});
    hostGame(game_);

    auto* strip = new QWidget;
    // Zero margins and a stretch on each side keep the lives line centred in the strip.
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    livesLine_ = strokeText(livesText(livesValue_));
    row->addStretch();
    row->addWidget(livesLine_);
    row->addStretch();
    setTopArea(strip, 8);
    // The left button opens the same instructions that afterFirstFrame shows.
    addLeftButtons([this] { showTutorial(); });
}

void UfoShootingWidget::setLives(int lives)
{
    // The widget starts at 3 lives, so the game's first report of 10 changes the label. A repeated
    // 10 changes nothing.
    if (lives == livesValue_)
        return;
    livesValue_ = lives;
    livesLine_->setText(livesText(lives));
}

void UfoShootingWidget::showTutorial()
{
    showPlayInstructions(*game_, {.content = instructionLinesContent({QStringLiteral("1. 点击击落飞碟"),
                                                                     QStringLiteral("2. 飞碟血量随时间增加"),
                                                                     QStringLiteral("3. 飞碟逃脱将扣除相应生命值"),
                                                                     QStringLiteral("4. 生命值归零结束")})});
}

void UfoShootingWidget::showGameOverDialog(const QString& text)
{
    // States without the ended prefix are only stored, never shown in a dialog.
    if (!text.startsWith(visual_skills::kUfoEnded))
        return;
    // The dialog shows only what follows the prefix, so a text made of the prefix plus a result
    // line shows just that line.
    const QString content = text.mid(visual_skills::kUfoEnded.size());
    QPointer<UfoShootingWidget> self(this);
    // The game's own timers: they go with the game when the page closes, and
    // with the round when a new one starts before the dialog has come.
    game_->timers().after(
        kEndDialogDelayMs,
        [self, content] {
            // The widget may be gone or hidden by the time the 200 ms have passed; in that case no
            // dialog opens.
            if (!self || !self->isVisible())
                return;
            showAlert(self, QStringLiteral("训练结束"), screenTextLabel(content, 18, false), QStringLiteral("重新开始"),
                      [self] {
                          if (!self)
                              return;
                          // Per the game's own comment, restart() calls reset(), which takes away
                          // the saucers and starts a new game. The game then gets focus back so
                          // the next clicks reach it.
                          self->game_->restart();
                          self->focusGame();
                      });
        },
        GameTimers::Scope::round);
}

} // namespace ufo_shooting
