/*
 * Frames a game screen in layers, restacked bottom to top on every layout: a full-size game view,
 * an optional click-through top area, subclass layers, left bars and the overlay. Subclasses hand
 * over their game with hostGame, may add a top area or left buttons, and get afterFirstFrame one
 * event-loop turn after first being shown.
 */
#include "games/game_screen_frame.h"

#include "common/extensions/widget_ext.h"
#include "engine/game/pyrix_game.h"
#include "engine/widget/game_widget.h"
#include "games/overlay_host.h"
#include "widgets/round_icon_button.h"
#include "widgets/shell/left_bar.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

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

GameScreenFrame::GameScreenFrame(QWidget* parent) : BaseGameState(parent) { setAutoFillBackground(false); }

GameScreenFrame::~GameScreenFrame()
{
    // The view stops the frame loop and removes the game while the screen is whole.
    delete gameView_.data();
}

void GameScreenFrame::hostGame(std::shared_ptr<pyrix::PyrixGame> game)
{
    game_ = std::move(game);
    // The view is parented to this frame and deleted first in the destructor.
    gameView_ = new pyrix::GameWidget(game_, this);
    gameView_->setObjectName(QStringLiteral("gameView"));
    setFocusAfterOverlay(gameView_);
    overlayWidget();
    layoutLayers();
}

void GameScreenFrame::setTopArea(QWidget* area, int top)
{
    topArea_ = area;
    top_ = top;
    area->setParent(this);
    // The top area spans the full width at top_, with its own hinted height, and lets clicks reach
    // the game below.
    area->setAttribute(Qt::WA_TransparentForMouseEvents);
    area->show();
    layoutLayers();
}

void GameScreenFrame::addLeftButtons(std::function<void()> onHelp, std::function<void()> onSettings,
                                     const std::vector<QWidget*>& textsAbove)
{
    auto* column = new QWidget;
    auto* buttons = new QVBoxLayout(column);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(16);
    for (QWidget* text : textsAbove) {
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
        buttons->addWidget(text);
    }
    auto* help = new RoundIconButton(RoundIconButton::Icon::help, QStringLiteral("训练说明"));
    helpButton_ = help;
    connect(help, &QToolButton::clicked, this, std::move(onHelp));
    buttons->addWidget(WidgetOnTapExtensions::circleBackground(help));
    if (onSettings) {
        auto* settings = new RoundIconButton(RoundIconButton::Icon::settings, QStringLiteral("训练配置"));
        settingsButton_ = settings;
        connect(settings, &QToolButton::clicked, this, std::move(onSettings));
        buttons->addWidget(WidgetOnTapExtensions::circleBackground(settings));
    }
    // No button or text in the column takes focus, so clicking them leaves keyboard focus where it
    // was.
    for (QWidget* child : column->findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);
    // The bar is parented to this frame; layoutLayers finds it among the direct children to raise
    // it.
    new LeftBar(column, this);
    layoutLayers();
}

void GameScreenFrame::layoutLayers()
{
    if (gameView_)
        gameView_->setGeometry(rect());
    if (topArea_) {
        topArea_->setGeometry(0, top_, width(), topArea_->sizeHint().height());
        topArea_->raise();
    }
    // Subclass layers are placed after the top area and before the bars and overlay, so those two
    // stay on top.
    layoutExtraLayers();
    for (auto* bar : findChildren<LeftBar*>(Qt::FindDirectChildrenOnly))
        bar->raise();
    if (auto* overlay = overlayWidget())
        overlay->raise();
}

void GameScreenFrame::resizeEvent(QResizeEvent* event)
{
    BaseGameState::resizeEvent(event);
    layoutLayers();
}

void GameScreenFrame::showEvent(QShowEvent* event)
{
    BaseGameState::showEvent(event);
    // Only the first show schedules afterFirstFrame; later shows after a hide do not.
    if (firstFrameSeen_)
        return;
    firstFrameSeen_ = true;
    // After the first frame has been painted.
    QTimer::singleShot(0, this, [this] { afterFirstFrame(); });
}

void GameScreenFrame::focusGame()
{
    if (gameView_)
        gameView_->setFocus(Qt::OtherFocusReason);
}
