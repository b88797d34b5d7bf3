/*
 * Runs the shared flow of the stereopsis screens. After the first frame it opens the settings
 * dialog or the instructions. A confirmed dialog passes the glasses to the derived screen and
 * reopens the instructions. The instructions' button and a result card's button both begin any
 * pending next round before starting, so nextRound_ runs at most once per card.
 */
#include "games/binocular_vision/stereoscopic_view/components/stereo_game_screen.h"

#include "engine/game/pyrix_game.h"
#include "games/kit/game_dialogs.h"
#include "games/kit/overlay_message.h"
#include "games/kit/setting_dialog/sv_setting_dialog.h"

#include <QLabel>
#include <QPointer>
#include <utility>

namespace stereoscopic_view {

StereoGameScreen::StereoGameScreen(ScreenServices services, Texts texts, QWidget* parent)
    : GameScreenFrame(std::move(services), parent), texts_(std::move(texts))
{
}

GameCallbacks StereoGameScreen::gameCallbacks()
{
    // QPointer guards let the game's callbacks do nothing once the screen is destroyed.
    QPointer<StereoGameScreen> self(this);
    return {.onResult = [self](bool right) { if (self) self->handleResult(right); },
            .onStateChanged = [self](const QString& text) { if (self) self->handleStateChange(text); }};
}

void StereoGameScreen::hostGame(std::shared_ptr<pyrix::PyrixGame> game)
{
    GameScreenFrame::hostGame(std::move(game));
    if (!texts_.hint.isEmpty()) {
        hintLabel_ = screenTextLabel(texts_.hint, 16, false, false);
        hintLabel_->setAlignment(Qt::AlignHCenter);
        const int m = texts_.hintMargin;
        // The left margin adds hintLeft to the common margin. For example, hintLeft 120 and margin
        // 8 give 128 on the left and 8 elsewhere.
        hintLabel_->setContentsMargins(texts_.hintLeft + m, m, m, m);
        setTopArea(hintLabel_, texts_.hintTop);
    }
    // The settings button is added only on screens that ask for the glasses.
    if (texts_.asksForGlasses)
        addLeftButtons([this] { showTutorial(); }, [this] { showSetting(); });
    else
        addLeftButtons([this] { showTutorial(); });
}

void StereoGameScreen::afterFirstFrame()
{
    if (texts_.asksForGlasses)
        showSetting();
    else
        showTutorial();
}

void StereoGameScreen::showSetting()
{
    SVSettingDialog::show(this, true).then(this, [this](const std::shared_ptr<SVBean>& bean) {
        // Closed from outside without an answer: nothing changes.
        if (!bean || !bean->glasses)
            return;
        setGlassesType(*bean->glasses);
        showTutorial();
    });
}

void StereoGameScreen::showTutorial()
{
    showInstructions({.content = glassesInstructionsContent(texts_.tutorialLines),
                      .buttons = {{.text = QStringLiteral("开始训练"), .onPressed = [this] {
                                       // The pending round begins before the game starts, so a
                                       // card that is still up gives way to its next round.
                                       beginNextRound();
                                       startGame();
                                   }, .startsRound = true}}});
}

// The notice returns focus to the game afterwards, with no further action.
void StereoGameScreen::handleStateChange(const QString& text) { showRequestedNotice(this, text, thenFocus({})); }

void StereoGameScreen::showResultCard(ResultCard card)
{
    // Stored so that either the card's button or the instructions' start begins this round,
    // whichever comes first.
    nextRound_ = std::move(card.nextRound);
    const bool starts = card.buttonStarts;
    overlay().setValue(new OverlayMessage({.title = card.title,
                                           .message = card.message,
                                           .actions = {cardAction(card.button, [this, starts] {
                                               beginNextRound();
                                               if (starts)
                                                   startGame();
                                           })}}));
}

void StereoGameScreen::beginNextRound()
{
    // std::exchange clears the stored round before it runs, so a second call finds nothing to run.
    if (auto next = std::exchange(nextRound_, {}))
        next();
}

} // namespace stereoscopic_view
