#include "games/binocular_vision/stereoscopic_view/components/stereo_game_screen.h"

#include "common/extensions/widget_ext.h"
#include "engine/game/pyrix_game.h"
#include "games/binocular_vision/setting_dialog/sv_setting_dialog.h"
#include "games/overlay_host.h"
#include "widgets/game_dialogs.h"
#include "widgets/overlay_message.h"
#include "widgets/round_icon_button.h"
#include "widgets/shell/left_bar.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace stereoscopic_view {

StereoGameScreen::StereoGameScreen(Texts texts, QWidget* parent) : BaseGameState(parent), texts_(std::move(texts))
{
    setAutoFillBackground(false);
}

StereoGameScreen::~StereoGameScreen()
{
    // The view stops the frame loop and removes the game while the screen is whole.
    delete gameView_.data();
}

GameCallbacks StereoGameScreen::gameCallbacks()
{
    QPointer<StereoGameScreen> self(this);
    return {.onResult = [self](bool right) { if (self) self->handleResult(right); },
            .onStateChanged = [self](const QString& text) { if (self) self->handleStateChange(text); }};
}

void StereoGameScreen::hostGame(std::shared_ptr<pyrix::PyrixGame> game)
{
    game_ = std::move(game);
    gameView_ = new pyrix::GameWidget(game_, this);
    gameView_->setObjectName(QStringLiteral("gameView"));
    setFocusAfterOverlay(gameView_);

    if (!texts_.hint.isEmpty()) {
        hintLabel_ = new QLabel(texts_.hint, this);
        QFont font = hintLabel_->font();
        font.setPixelSize(16);
        hintLabel_->setFont(font);
        hintLabel_->setAlignment(Qt::AlignHCenter);
        hintLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    auto* column = new QWidget;
    auto* buttons = new QVBoxLayout(column);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(16);
    auto* help = new RoundIconButton(RoundIconButton::Icon::help, QStringLiteral("训练说明"));
    helpButton_ = help;
    connect(help, &QToolButton::clicked, this, [this] { showTutorial(); });
    buttons->addWidget(WidgetOnTapExtensions::circleBackground(help));
    if (texts_.asksForGlasses) {
        auto* settings = new RoundIconButton(RoundIconButton::Icon::settings, QStringLiteral("训练配置"));
        settingsButton_ = settings;
        connect(settings, &QToolButton::clicked, this, [this] { showSetting(); });
        buttons->addWidget(WidgetOnTapExtensions::circleBackground(settings));
    }
    for (QWidget* child : column->findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);
    new LeftBar(column, this);

    overlayWidget();
    layoutLayers();
}

void StereoGameScreen::layoutLayers()
{
    if (gameView_)
        gameView_->setGeometry(rect());
    if (hintLabel_) {
        hintLabel_->setGeometry(0, texts_.hintTop, width(), hintLabel_->sizeHint().height());
        hintLabel_->raise();
    }
    layoutExtraLayers();
    for (auto* bar : findChildren<LeftBar*>(Qt::FindDirectChildrenOnly))
        bar->raise();
    if (auto* overlay = overlayWidget())
        overlay->raise();
}

void StereoGameScreen::resizeEvent(QResizeEvent* event)
{
    BaseGameState::resizeEvent(event);
    layoutLayers();
}

void StereoGameScreen::showEvent(QShowEvent* event)
{
    BaseGameState::showEvent(event);
    if (firstFrameSeen_)
        return;
    firstFrameSeen_ = true;
    // After the first frame has been painted.
    QTimer::singleShot(0, this, [this] {
        if (texts_.asksForGlasses)
            showSetting();
        else
            showTutorial();
    });
}

void StereoGameScreen::focusGame()
{
    if (gameView_)
        gameView_->setFocus(Qt::OtherFocusReason);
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
    QPointer<StereoGameScreen> self(this);
    showGlassesInstructions(this, texts_.tutorialLines, [self] {
        if (!self)
            return;
        self->startGame();
        self->focusGame();
    });
}

void StereoGameScreen::handleStateChange(const QString& text)
{
    QPointer<StereoGameScreen> self(this);
    showRequestedNotice(this, text, [self] {
        if (self)
            self->focusGame();
    });
}

void StereoGameScreen::showResultCard(const QString& title, const QString& message, std::function<void()> then)
{
    OverlayMessageAction again{.onTap =
                                   [this, then = std::move(then)] {
                                       overlay().clear();
                                       if (then)
                                           then();
                                   },
                               .text = QStringLiteral("再来一次")};
    overlay().setValue(new OverlayMessage({.title = title, .message = message, .actions = {std::move(again)}}));
}

} // namespace stereoscopic_view
