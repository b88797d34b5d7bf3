/*
 * Hosts a game in a screen built from stacked layers: the game view over the whole screen, an
 * optional top line, a left bar holding the caller's items and the help button, and the overlay
 * above everything. The tutorial, alerts and cards appear over it. Each of their buttons is
 * wrapped so that, after its action, the game view gets the keyboard focus back. The first show of
 * the screen opens the tutorial once, on the next pass of the event loop.
 */
#include "games/binocular_vision/simultaneously_view/components/sv_game_screen.h"

#include "common/extensions/widget_ext.h"
#include "engine/widget/game_widget.h"
#include "game_audio/sound_play_helper.h"
#include "games/kit/alert_card.h"
#include "games/kit/overlay_host.h"
#include "games/kit/overlay_message.h"
#include "games/kit/round_icon_button.h"
#include "widgets/left_bar.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace simultaneously_view {
namespace {
constexpr int kTopLineTop = 8;
// Used both for the help button and as the tutorial alert's title.
const QString kTutorialTitle = QStringLiteral("训练说明");

QLabel* bodyText(const QString& text)
{
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setPixelSize(14);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}
} // namespace

// A game without its own sound interface uses the shared SoundPlayHelper instance.
GameSoundInterface& soundOf(GameSoundInterface* sound) { return sound ? *sound : SoundPlayHelper::instance(); }

std::vector<TutorialButton> Tutorial::playButtons(bool wasPlaying, std::function<void()> restart,
                                                  std::function<void()> resume, std::function<void()> start)
{
    // Over a round in progress the tutorial offers restart and resume; otherwise it offers only
    // start.
    if (wasPlaying)
        return {{QStringLiteral("重新开始"), std::move(restart)}, {QStringLiteral("继续训练"), std::move(resume)}};
    return {{QStringLiteral("开始训练"), std::move(start)}};
}

SVGameScreen::SVGameScreen(Frame frame, ScreenServices services, QWidget* parent)
    : BaseGameState(parent), frame_(frame), services_(std::move(services))
{
    // The screen paints no background of its own; the game view laid over its whole rect shows
    // instead.
    setAutoFillBackground(false);
}

SVGameScreen::~SVGameScreen()
{
    // The view stops the frame loop and removes the game while the screen is whole.
    delete gameView_.data();
}

void SVGameScreen::hostGame(std::shared_ptr<pyrix::PyrixGame> game, std::vector<QWidget*> barItems)
{
    game_ = std::move(game);
    pyrix::GameWidget::Options options;
    options.clock = services_.clock;
    // The view is a child of the screen, sized by layoutLayers; options.clock hands the services'
    // clock to the frame loop.
    gameView_ = new pyrix::GameWidget(game_, options, this);
    gameView_->setObjectName(QStringLiteral("gameView"));
    setFocusAfterOverlay(gameView_);

    if (frame_.topLine) {
        topLine_ = titleLabel(QString(), frame_.topLineStyle);
        topLine_->setParent(this);
        topLine_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        topLine_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(frame_.barSpacing);
    for (QWidget* item : barItems)
        layout->addWidget(item, 0, Qt::AlignLeft);
    auto* help = new RoundIconButton(RoundIconButton::Icon::help, kTutorialTitle);
    helpButton_ = help;
    connect(help, &QToolButton::clicked, this, [this] { showTutorial(); });
    layout->addWidget(WidgetOnTapExtensions::circleBackground(help), 0, Qt::AlignLeft);
    if (frame_.belowHelp > 0)
        layout->addSpacing(frame_.belowHelp);
    // Every widget in the column, the help button included, loses its focus policy, so clicks on
    // the bar keep the focus on the game view.
    for (QWidget* child : column->findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);
    new LeftBar(column, this);

    overlayWidget();
    layoutLayers();
}

// Order matters: each raise lifts a layer over the ones before it, so the final stack is game
// view, top line, left bars, then overlay.
void SVGameScreen::layoutLayers()
{
    if (gameView_)
        gameView_->setGeometry(rect());
    if (topLine_) {
        // The top line spans the full width, 8 px from the top, and is as tall as its text needs.
        topLine_->setGeometry(0, kTopLineTop, width(), topLine_->sizeHint().height());
        topLine_->raise();
    }
    for (auto* bar : findChildren<LeftBar*>(Qt::FindDirectChildrenOnly))
        bar->raise();
    if (auto* overlay = overlayWidget())
        overlay->raise();
}

void SVGameScreen::resizeEvent(QResizeEvent* event)
{
    BaseGameState::resizeEvent(event);
    layoutLayers();
}

void SVGameScreen::showEvent(QShowEvent* event)
{
    BaseGameState::showEvent(event);
    // Only the first show opens the tutorial; showing the screen again later does not.
    if (firstFrameSeen_)
        return;
    firstFrameSeen_ = true;
    // After the first frame has been painted.
    QTimer::singleShot(0, this, [this] { showTutorial(); });
}

void SVGameScreen::focusGame()
{
    if (gameView_)
        gameView_->setFocus(Qt::OtherFocusReason);
}

std::function<void()> SVGameScreen::thenFocus(std::function<void()> then)
{
    QPointer<SVGameScreen> self(this);
    return [self, then = std::move(then)] {
        // The guard is checked both before and after `then`, because the action may destroy the
        // screen.
        if (!self)
            return;
        if (then)
            then();
        if (self)
            self->focusGame();
    };
}

void SVGameScreen::openTutorial(Tutorial tutorial)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QLabel* first = titleLabel(tutorial.firstLine, TitleStyle::medium);
    first->setWordWrap(true);
    column->addWidget(first);
    column->addSpacing(8);
    for (const QString& line : tutorial.lines)
        column->addWidget(bodyText(line));
    if (tutorial.extra)
        column->addWidget(tutorial.extra);
    column->addStretch();
    std::vector<AlertCardAction> actions;
    // Each button's action is moved into a wrapper that restores the focus.
    for (TutorialButton& button : tutorial.buttons)
        actions.push_back({button.text, thenFocus(std::move(button.then))});
    showAlert(this, kTutorialTitle, content, std::move(actions));
}

void SVGameScreen::openAlert(const QString& title, const QString& text, const QString& button,
                             std::function<void()> then)
{
    showAlert(this, title, bodyText(text), button, thenFocus(std::move(then)));
}

void SVGameScreen::showCard(const QString& title, std::optional<QString> message, const QString& action,
                            std::function<void()> then)
{
    QPointer<SVGameScreen> self(this);
    overlay().setValue(new OverlayMessage({
        .title = title,
        .message = std::move(message),
        .actions = {{.onTap =
                         [self, then = std::move(then)] {
                             if (!self)
                                 return;
                             // The card comes down before `then` runs, so a new card shown by the
                             // action is not cleared afterwards.
                             self->overlay().clear();
                             if (then)
                                 then();
                             if (self)
                                 self->focusGame();
                         },
                     .text = action}},
    }));
}

} // namespace simultaneously_view
