#include "games/binocular_vision/stereoscopic_view/components/stereo_game_screen.h"

#include "engine/game/pyrix_game.h"
#include "games/kit/game_dialogs.h"
#include "games/kit/overlay_message.h"
#include "games/kit/setting_dialog/sv_setting_dialog.h"

#include <QLabel>
#include <QPointer>

namespace stereoscopic_view {

StereoGameScreen::StereoGameScreen(Texts texts, QWidget* parent) : GameScreenFrame({}, parent), texts_(std::move(texts))
{
}

GameCallbacks StereoGameScreen::gameCallbacks()
{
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
        hintLabel_->setContentsMargins(texts_.hintLeft + m, m, m, m);
        setTopArea(hintLabel_, texts_.hintTop);
    }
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
                      .buttons = {{QStringLiteral("开始训练"), [this] { startGame(); }}}});
}

void StereoGameScreen::handleStateChange(const QString& text)
{
    QPointer<StereoGameScreen> self(this);
    showRequestedNotice(this, text, [self] {
        if (self)
            self->focusGame();
    });
}

void StereoGameScreen::showResultCard(const QString& title, const QString& message, std::function<void()> then,
                                      const QString& button)
{
    OverlayMessageAction again{.onTap =
                                   [this, then = std::move(then)] {
                                       overlay().clear();
                                       if (then)
                                           then();
                                   },
                               .text = button};
    overlay().setValue(new OverlayMessage({.title = title, .message = message, .actions = {std::move(again)}}));
}

} // namespace stereoscopic_view
