#include "games/binocular_vision/merge_view/components/fusion_game_screen.h"

#include "common/extensions/widget_ext.h"
#include "common/widget/navigator.h"
#include "engine/game/pyrix_game.h"
#include "engine/widget/game_widget.h"
#include "widgets/round_icon_button.h"
#include "games/binocular_vision/merge_view/random_dot/separation.h"
#include "games/binocular_vision/setting_dialog/sv_setting_dialog.h"
#include "games/overlay_host.h"
#include "widgets/game_dialogs.h"
#include "widgets/shell/left_bar.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace merge_view {
namespace {

constexpr int kStatusTop = 8;

QLabel* textLabel(const QString& text, int pixelSize, bool bold = false, bool wrap = true)
{
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    label->setWordWrap(wrap);
    return label;
}

} // namespace

FusionGameScreen::FusionGameScreen(Texts texts, QWidget* parent) : BaseGameState(parent), texts_(std::move(texts))
{
    setAutoFillBackground(false);
}

FusionGameScreen::~FusionGameScreen()
{
    // The view stops the frame loop and removes the game while the screen is whole.
    delete gameView_.data();
}

random_dot::FusionCallbacks FusionGameScreen::gameCallbacks()
{
    QPointer<FusionGameScreen> self(this);
    return {.onResult = [self](bool right) { if (self) self->handleResult(right); },
            .onStateChanged = [self](const QString& text) { if (self) self->handleStateChange(text); }};
}

void FusionGameScreen::hostGame(std::shared_ptr<pyrix::PyrixGame> game, random_dot::SeparationNotifier* separation)
{
    game_ = std::move(game);
    gameView_ = new pyrix::GameWidget(game_, this);
    gameView_->setObjectName(QStringLiteral("gameView"));
    setFocusAfterOverlay(gameView_);

    statusArea_ = new QWidget(this);
    statusArea_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* status = new QVBoxLayout(statusArea_);
    status->setContentsMargins(0, 0, 0, 0);
    status->setSpacing(4);
    statusLabel_ = textLabel(texts_.status, texts_.statusFontSize, false, false);
    statusLabel_->setAlignment(Qt::AlignHCenter);
    status->addWidget(statusLabel_, 0, Qt::AlignHCenter);
    if (separation) {
        separationLabel_ = textLabel(QString(), 16, false, false);
        separationLabel_->setAlignment(Qt::AlignHCenter);
        auto show = [label = separationLabel_](double value) {
            label->setText(QStringLiteral("当前距离: ") + QString::number(value, 'f', 1));
        };
        show(separation->value());
        connect(separation, &random_dot::SeparationNotifier::changed, separationLabel_, show);
        status->addWidget(separationLabel_, 0, Qt::AlignHCenter);
    }

    auto* column = new QWidget;
    auto* buttons = new QVBoxLayout(column);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(16);
    auto* help = new RoundIconButton(RoundIconButton::Icon::help, QStringLiteral("训练说明"));
    auto* settings = new RoundIconButton(RoundIconButton::Icon::settings, QStringLiteral("训练配置"));
    helpButton_ = help;
    settingsButton_ = settings;
    connect(help, &QToolButton::clicked, this, [this] { showTutorial(); });
    connect(settings, &QToolButton::clicked, this, [this] { showSetting(false); });
    buttons->addWidget(WidgetOnTapExtensions::circleBackground(help));
    buttons->addWidget(WidgetOnTapExtensions::circleBackground(settings));
    for (QWidget* child : column->findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);
    new LeftBar(column, this);

    overlayWidget();
    layoutLayers();
}

void FusionGameScreen::layoutLayers()
{
    if (gameView_)
        gameView_->setGeometry(rect());
    if (statusArea_) {
        statusArea_->setGeometry(0, kStatusTop, width(), statusArea_->sizeHint().height());
        statusArea_->raise();
    }
    for (auto* bar : findChildren<LeftBar*>(Qt::FindDirectChildrenOnly))
        bar->raise();
    if (auto* overlay = overlayWidget())
        overlay->raise();
}

void FusionGameScreen::resizeEvent(QResizeEvent* event)
{
    BaseGameState::resizeEvent(event);
    layoutLayers();
}

void FusionGameScreen::showEvent(QShowEvent* event)
{
    BaseGameState::showEvent(event);
    if (firstFrameSeen_)
        return;
    firstFrameSeen_ = true;
    // After the first frame has been painted.
    QTimer::singleShot(0, this, [this] { showSetting(true); });
}

void FusionGameScreen::focusGame()
{
    if (gameView_)
        gameView_->setFocus(Qt::OtherFocusReason);
}

void FusionGameScreen::showSetting(bool first)
{
    setGameStarted(false);
    SVSettingDialog::show(this, true, {.mode = true}).then(this, [this, first](const std::shared_ptr<SVBean>& bean) {
        // Closed from outside without an answer: the game stays stopped.
        if (!bean || !bean->glasses)
            return;
        setGlassesType(*bean->glasses);
        if (first)
            showTutorial();
        else {
            restartAfterSettings();
            focusGame();
        }
    });
}

void FusionGameScreen::showTutorial()
{
    QPointer<FusionGameScreen> self(this);
    showGlassesInstructions(this, texts_.tutorialLines, [self] {
        if (!self)
            return;
        self->startGame();
        self->focusGame();
    });
}

void FusionGameScreen::handleResult(bool) { nextRound(); }

void FusionGameScreen::handleStateChange(const QString& text)
{
    QPointer<FusionGameScreen> self(this);
    showRequestedNotice(this, text, [self] {
        if (self)
            self->focusGame();
    });
}

} // namespace merge_view
