/*
 * Hosts a random-dot fusion game with a status strip, an optional separation readout and the left
 * help and settings buttons. The derived constructor first builds its game with gameCallbacks(),
 * then passes it to hostGame() once. After the first frame the settings dialog must answer with
 * glasses before the instructions appear, and only their button starts the game. A later settings
 * answer restarts the game. Each judged result leads to nextRound().
 */
#include "games/binocular_vision/merge_view/components/fusion_game_screen.h"

#include "engine/game/pyrix_game.h"
#include "engine/widget/game_widget.h"
#include "games/binocular_vision/merge_view/random_dot/separation.h"
#include "games/kit/game_dialogs.h"
#include "games/kit/setting_dialog/sv_setting_dialog.h"

#include <QLabel>
#include <QVBoxLayout>

namespace merge_view {
namespace {

constexpr int kStatusTop = 8;

} // namespace

FusionGameScreen::FusionGameScreen(ScreenServices services, Texts texts, QWidget* parent)
    : GameScreenFrame(std::move(services), parent), texts_(std::move(texts))
{
}

random_dot::FusionCallbacks FusionGameScreen::gameCallbacks()
{
    // The callbacks hold a guarded pointer, so a game that outlives this screen calls nothing.
    QPointer<FusionGameScreen> self(this);
    return {.onResult = [self](bool right) { if (self) self->handleResult(right); },
            .onStateChanged = [self](const QString& text) { if (self) self->handleStateChange(text); }};
}

void FusionGameScreen::hostGame(std::shared_ptr<pyrix::PyrixGame> game, random_dot::FusionPlay& play,
                                random_dot::SeparationNotifier* separation)
{
    GameScreenFrame::hostGame(std::move(game));
    // Kept as a raw pointer: the caller passes the game it also hands to the frame, so both live
    // as long as the screen.
    play_ = &play;

    auto* statusArea = new QWidget;
    auto* status = new QVBoxLayout(statusArea);
    status->setContentsMargins(0, 0, 0, 0);
    status->setSpacing(4);
    statusLabel_ = screenTextLabel(texts_.status, texts_.statusFontSize, false, false);
    statusLabel_->setAlignment(Qt::AlignHCenter);
    // The status label is added either here or after the separation label, depending on
    // statusBelow, so it appears exactly once in the column.
    if (!texts_.statusBelow)
        status->addWidget(statusLabel_, 0, Qt::AlignHCenter);
    if (separation) {
        separation_ = separation;
        separationLabel_ = screenTextLabel(QString(), 16, false, false);
        separationLabel_->setAlignment(Qt::AlignHCenter);
        refreshSeparationLine();
        // The label is the connection's context, so the connection ends when the label is
        // destroyed.
        connect(separation, &random_dot::SeparationNotifier::changed, separationLabel_,
                [this] { refreshSeparationLine(); });
        status->addWidget(separationLabel_, 0, Qt::AlignHCenter);
    }
    if (texts_.statusBelow)
        status->addWidget(statusLabel_, 0, Qt::AlignHCenter);
    setTopArea(statusArea, kStatusTop);
    // Help reopens the instructions; settings takes the non-first path, which restarts the game
    // after an answer.
    addLeftButtons([this] { showTutorial(); }, [this] { showSetting(false); });
}

void FusionGameScreen::refreshSeparationLine()
{
    // Screens hosted without a notifier, or whose notifier is gone, keep no separation line.
    if (!separationLabel_ || !separation_)
        return;
    const double value = separation_->value();
    // Without a custom formatter, a value of 12.34 shows as "当前距离: 12.3".
    separationLabel_->setText(texts_.separationLine ? texts_.separationLine(value)
                                                    : QStringLiteral("当前距离: ") + QString::number(value, 'f', 1));
    // A longer line may need a wider strip.
    layoutLayers();
}

void FusionGameScreen::showSetting(bool first)
{
    // Paused before the dialog opens, so keys and motion stop while it is open.
    play_->pause();
    SVSettingDialog::show(this, true, {.mode = true}).then(this, [this, first](const std::shared_ptr<SVBean>& bean) {
        // Closed from outside without an answer: the game stays stopped.
        if (!bean || !bean->glasses)
            return;
        play_->setGlassesType(*bean->glasses);
        // The first answer leads to the instructions, whose button starts the game. Later ones
        // restart at once and take the focus back so the arrow keys reach the game.
        if (first)
            showTutorial();
        else {
            play_->restart();
            focusGame();
        }
    });
}

void FusionGameScreen::showTutorial()
{
    // The game starts only from this button, never when the dialog merely closes.
    showInstructions({.content = glassesInstructionsContent(texts_.tutorialLines),
                      .buttons = {{.text = QStringLiteral("开始训练"), .onPressed = [this] { play_->start(); }, .startsRound = true}}});
}

// Right or wrong, the answer only brings the next round; scoring stays with the game.
void FusionGameScreen::handleResult(bool) { nextRound(); }

void FusionGameScreen::handleStateChange(const QString& text)
{
    QPointer<FusionGameScreen> self(this);
    // The guarded pointer lets the notice close after the screen is gone without touching it.
    showRequestedNotice(this, text, [self] {
        if (self)
            self->focusGame();
    });
}

} // namespace merge_view
