/*
 * Builds the layered screen that each game shares. hostGame puts the game view in, setTopArea and
 * addLeftButtons/addLeftColumn add a top strip and a left bar, and layoutLayers restacks
 * everything on each change and resize. From bottom to top the stack is the game view, the top
 * strip, the screen's own layers, the left bars and the overlay. showInstructions and
 * showPlayInstructions make instruction cards whose buttons are wrapped to run only while the
 * frame exists and then hand the keys back through focusGame. showEvent defers afterFirstFrame
 * once, through a zero timer.
 */
#include "games/kit/game_screen_frame.h"

#include "common/extensions/widget_ext.h"
#include "common/widget/navigator.h"
#include "engine/game/pyrix_game.h"
#include "engine/widget/game_widget.h"
#include "games/kit/overlay_host.h"
#include "games/kit/overlay_message.h"
#include "games/kit/round_icon_button.h"
#include "widgets/left_bar.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

// The label is returned without a parent; the caller's layout or parent takes it. The font starts
// from the label's own, so only size and weight change.
QLabel* screenTextLabel(const QString& text, int pixelSize, bool bold, bool wrap)
{
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    label->setWordWrap(wrap);
    return label;
}

namespace {
// Start and restart mark buttons that begin a round (startsRound in playButtons); resume does not.
const QString kStartText = QStringLiteral("开始训练");
const QString kRestartText = QStringLiteral("重新开始");
const QString kResumeText = QStringLiteral("继续训练");
} // namespace

GameScreenFrame::GameScreenFrame(ScreenServices services, QWidget* parent)
    : BaseGameState(parent), services_(std::move(services))
{
    // The frame fills no background itself; the game view and layers cover it.
    setAutoFillBackground(false);
}

// gameView_ is a QPointer, so data() is null once the view is already gone, and the delete does
// nothing.
GameScreenFrame::~GameScreenFrame()
{
    // The view stops the frame loop and removes the game while the screen is whole.
    delete gameView_.data();
}

// The view is a child of the frame. A new child stacks above its siblings, so layoutLayers must
// run afterwards to size it and raise the bars and overlay back over it.
void GameScreenFrame::hostGame(std::shared_ptr<pyrix::PyrixGame> game)
{
    game_ = std::move(game);
    pyrix::GameWidget::Options options;
    options.clock = services_.clock;
    gameView_ = new pyrix::GameWidget(game_, options, this);
    gameView_->setObjectName(QStringLiteral("gameView"));
    setFocusAfterOverlay(gameView_);
    overlayWidget();
    layoutLayers();
}

// The area is made transparent to the mouse so taps fall through to the game view. layoutLayers
// gives it the frame's full width and the height of its size hint.
void GameScreenFrame::setTopArea(QWidget* area, int top)
{
    topArea_ = area;
    top_ = top;
    area->setParent(this);
    area->setAttribute(Qt::WA_TransparentForMouseEvents);
    area->show();
    layoutLayers();
}

// helpButton_ keeps the inner button, while the caller gets its round background. Neither the
// background nor any widget inside it takes focus, so the keys stay with the game view.
QWidget* GameScreenFrame::makeHelpButton(std::function<void()> onHelp)
{
    auto* help = new RoundIconButton(RoundIconButton::Icon::help, QStringLiteral("训练说明"));
    helpButton_ = help;
    connect(help, &QToolButton::clicked, this, std::move(onHelp));
    QWidget* round = WidgetOnTapExtensions::circleBackground(help);
    round->setFocusPolicy(Qt::NoFocus);
    for (QWidget* child : round->findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);
    return round;
}

// With `above`, the column shows that view first, then 16 px of space, all left-aligned. Without
// it, LeftColumn's defaults apply: no texts, centred.
void GameScreenFrame::addLeftButtons(std::function<void()> onHelp, std::function<void()> onSettings, QWidget* above,
                                     std::function<void()> onRestart)
{
    LeftColumn column{.onHelp = std::move(onHelp), .onSettings = std::move(onSettings), .onRestart = std::move(onRestart)};
    if (above) {
        column.texts = {above};
        column.textSpacing = 16;
        column.alignment = Qt::AlignLeft;
    }
    addLeftColumn(std::move(column));
}

// Order from the top: each text followed by textSpacing, help, then 16 px and settings, 16 px and
// restart (each only when its callback is set), then belowButtons. For example, one text with
// onSettings only gives text, 8 px, help, 16 px, settings.
void GameScreenFrame::addLeftColumn(LeftColumn items)
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QWidget* text : items.texts) {
        layout->addWidget(text, 0, items.alignment);
        layout->addSpacing(items.textSpacing);
    }
    layout->addWidget(makeHelpButton(std::move(items.onHelp)), 0, items.alignment);
    // Captures layout and items by reference; it is only called inside this function.
    const auto addButton = [&](RoundIconButton::Icon icon, const QString& tooltip, std::function<void()> onTap) {
        layout->addSpacing(16);
        auto* button = new RoundIconButton(icon, tooltip);
        connect(button, &QToolButton::clicked, this, std::move(onTap));
        layout->addWidget(WidgetOnTapExtensions::circleBackground(button), 0, items.alignment);
        return button;
    };
    if (items.onSettings)
        settingsButton_ = addButton(RoundIconButton::Icon::settings, QStringLiteral("训练配置"), std::move(items.onSettings));
    if (items.onRestart)
        restartButton_ = addButton(RoundIconButton::Icon::refresh, QStringLiteral("重新开始"), std::move(items.onRestart));
    if (items.belowButtons > 0)
        layout->addSpacing(items.belowButtons);
    // This runs after every button is added, so the widgets that circleBackground creates are
    // covered too.
    for (QWidget* child : column->findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);
    // layoutLayers raises only LeftBar widgets that are direct children of the frame.
    new LeftBar(column, this);
    layoutLayers();
}

// Each raise() puts a widget above those raised before it. Screen layers raised in
// layoutExtraLayers therefore end up below the left bars and the overlay, which are raised after
// them.
void GameScreenFrame::layoutLayers()
{
    if (gameView_)
        gameView_->setGeometry(gameViewGeometry());
    if (topArea_) {
        topArea_->setGeometry(0, top_, width(), topArea_->sizeHint().height());
        topArea_->raise();
    }
    layoutExtraLayers();
    for (auto* bar : findChildren<LeftBar*>(Qt::FindDirectChildrenOnly))
        bar->raise();
    // The overlay may be null, and then nothing is raised.
    if (auto* overlay = overlayWidget())
        overlay->raise();
}

void GameScreenFrame::resizeEvent(QResizeEvent* event)
{
    BaseGameState::resizeEvent(event);
    layoutLayers();
}

// firstFrameSeen_ makes afterFirstFrame run only on the first show, not after hide and show again.
// Because the frame is the timer's context, the call is dropped if the frame is destroyed before
// it fires.
void GameScreenFrame::showEvent(QShowEvent* event)
{
    BaseGameState::showEvent(event);
    if (firstFrameSeen_)
        return;
    firstFrameSeen_ = true;
    // After the first frame has been painted.
    QTimer::singleShot(0, this, [this] { afterFirstFrame(); });
}

// Does nothing before hostGame or once the view is gone. While the navigator's top route is a
// dialog, focus stays with the dialog.
void GameScreenFrame::focusGame()
{
    if (!gameView_)
        return;
    if (const Navigator* navigator = Navigator::of(this);
        navigator && navigator->topKind() == Navigator::RouteKind::dialog)
        return;
    gameView_->setFocus(Qt::OtherFocusReason);
}

// self is checked again after then(), since then() may destroy the screen.
std::function<void()> GameScreenFrame::thenFocus(std::function<void()> then)
{
    QPointer<GameScreenFrame> self(this);
    return [self, then = std::move(then)] {
        if (!self)
            return;
        if (then)
            then();
        if (self)
            self->focusGame();
    };
}

// When wasPlaying is true, the result is restart (startsRound) and resume; otherwise it is a
// single start (startsRound). Actions not used are dropped.
std::vector<AlertCardAction> GameScreenFrame::playButtons(bool wasPlaying, PlayActions actions)
{
    if (wasPlaying)
        return {{.text = kRestartText, .onPressed = std::move(actions.restart), .startsRound = true},
                {.text = kResumeText, .onPressed = std::move(actions.resume)}};
    return {{.text = kStartText, .onPressed = std::move(actions.start), .startsRound = true}};
}

// Without a navigator, only the overlay slot is cleared.
void GameScreenFrame::closeLastRoundCards()
{
    overlay().clear();
    if (Navigator* navigator = Navigator::of(this))
        navigator->closeDialogsAbove(this);
}

// thenFocus checks self before the inner lambda runs, so self is never null inside it.
std::function<void()> GameScreenFrame::buttonAction(AlertCardAction action)
{
    QPointer<GameScreenFrame> self(this);
    // The old cards are closed before `then` runs, so a card or dialog that the action itself
    // opens stays open.
    return thenFocus([self, startsRound = action.startsRound, then = std::move(action.onPressed)] {
        if (startsRound)
            self->closeLastRoundCards();
        if (then)
            then();
    });
}

// Without content, the buttons go on an OverlayMessage in the overlay slot, wrapped by cardAction,
// which clears the slot. With content, they go on an alert card, and each onPressed is replaced by
// its buttonAction wrapper.
QWidget* GameScreenFrame::showInstructions(Instructions instructions)
{
    if (!instructions.content) {
        std::vector<OverlayMessageAction> actions;
        for (AlertCardAction& button : instructions.buttons)
            actions.push_back(cardAction(button.text, buttonAction(button)));
        auto* card = new OverlayMessage(
            {.title = instructions.title, .message = std::move(instructions.message), .actions = std::move(actions)});
        overlay().setValue(card);
        return card;
    }
    // buttonAction receives a copy of the button, so the old onPressed lives on inside the wrapper
    // that replaces it.
    for (AlertCardAction& button : instructions.buttons)
        button.onPressed = buttonAction(button);
    return showAlert(this, instructions.title, instructions.content, std::move(instructions.buttons));
}

QWidget* GameScreenFrame::showPlayInstructions(PlayControl& game, Instructions instructions, BeforeRound beforeRound)
{
    // The play state is read before the pause, so the buttons reflect whether the game was running
    // when the card opened.
    const bool running = game.isRunning();
    if (running)
        game.pause();
    // The buttons run only while the screen, and with it its game, is there.
    PlayControl* played = &game;
    // Turns a member pointer into a round starter. With no beforeRound,
    // round(&PlayControl::restart) simply calls restart(). Otherwise beforeRound is called with
    // that call as its begin. beforeRound is copied into the returned closure, so the reference
    // capture does not outlive this call.
    const auto round = [played, &beforeRound](void (PlayControl::*begin)()) -> std::function<void()> {
        if (!beforeRound)
            return [played, begin] { (played->*begin)(); };
        return [played, begin, beforeRound] { beforeRound([played, begin] { (played->*begin)(); }); };
    };
    // Resume never goes through beforeRound; only start and restart do.
    instructions.buttons = playButtons(running, {.restart = round(&PlayControl::restart),
                                                 .resume = [played] { played->resume(); },
                                                 .start = round(&PlayControl::start)});
    return showInstructions(std::move(instructions));
}

// The overlay is cleared before `then`, so `then` may put a new card into the slot. self is
// checked again afterwards, in case `then` destroyed the screen.
OverlayMessageAction GameScreenFrame::cardAction(const QString& text, std::function<void()> then)
{
    QPointer<GameScreenFrame> self(this);
    return {.onTap =
                [self, then = std::move(then)] {
                    if (!self)
                        return;
                    self->overlay().clear();
                    if (then)
                        then();
                    if (self)
                        self->focusGame();
                },
            .text = text};
}
