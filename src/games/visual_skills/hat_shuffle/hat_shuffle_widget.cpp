/*
 * Builds the hat game's screen around a HatShuffleGame. The game's callbacks hold a QPointer and
 * do nothing once the widget is gone. They store the score, write status and level into the stroke
 * texts, and on the game's end refresh the help button and open the end card. Both the help button
 * and showTutorial go by canShowTutorial, rechecked on every status message.
 */
#include "games/visual_skills/hat_shuffle/hat_shuffle_widget.h"

#include "common/widget/common_widget.h"
#include "games/kit/alert_card.h"
#include "games/kit/game_dialogs.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace hat_shuffle {
namespace {

constexpr int kMessageTop = 24;
constexpr double kMessageSize = 20;
constexpr int kLevelGap = 16;

} // namespace

HatShuffleWidget::HatShuffleWidget(ScreenServices services, QWidget* parent)
    : GameScreenFrame(std::move(services), parent)
{
    QPointer<HatShuffleWidget> self(this);
    game_ = std::make_shared<HatShuffleGame>(this->services(), HatShuffleCallbacks{
        .onScoreChanged = [self](int score) { if (self) self->score_ = score; },
        .onMessageChanged = [self](const QString& text) { if (self) self->setMessage(text); },
        .onGameStateChanged =
            [self](bool playing) {
                if (!self)
                    return;
                self->refreshHelpButton();
                if (!playing)
                    self->showGameOverDialog();
            },
        .onLevelChanged = [self](int level) { if (self) self->setLevel(level); }});
    hostGame(game_);

    auto* top = new QWidget;
    auto* column = new QVBoxLayout(top);
    column->setContentsMargins(0, 0, 0, 0);
    messageText_ = strokeText(QStringLiteral("准备开始"), {.fontSize = kMessageSize});
    messageText_->setObjectName(QStringLiteral("message"));
    column->addWidget(messageText_, 0, Qt::AlignHCenter);
    setTopArea(top, kMessageTop);

    levelText_ = strokeText(QString());
    levelText_->setObjectName(QStringLiteral("level"));
    // The level text reads 1 before the first game.
    setLevel(1);
    // Only help is wired; settings and restart get no handler.
    addLeftColumn({.texts = {levelText_},
                   .textSpacing = kLevelGap,
                   .onHelp = [this] { showTutorial(); },
                   .onSettings = {},
                   .onRestart = {}});
    // refreshHelpButton skips a null helpButton.
    refreshHelpButton();
}

bool HatShuffleWidget::canShowTutorial() const
{
    // True before a game and after it ended, and in a running game only while it waits for a tap.
    // During the memorising pause, the shuffle and an answer's reveal it is false, since canSelect
    // is cleared then.
    return !game_->isPlaying || (!game_->isShuffling && game_->canSelect);
}

void HatShuffleWidget::refreshHelpButton()
{
    if (QWidget* help = helpButton())
        help->setEnabled(canShowTutorial());
}

void HatShuffleWidget::setMessage(const QString& text)
{
    messageText_->setText(text);
    // Every status change may open or close the time for the instructions.
    refreshHelpButton();
    layoutLayers();
}

// Two lines: the label, then the number.
void HatShuffleWidget::setLevel(int level) { levelText_->setText(QStringLiteral("关卡\n") + QString::number(level)); }

void HatShuffleWidget::restartGame()
{
    // The new game's first status sets the help button.
    game_->restart();
    focusGame();
}

void HatShuffleWidget::showTutorial()
{
    if (!canShowTutorial())
        return;
    // The buttons are chosen as the dialog opens; a round's first status
    // sets the help button.
    showPlayInstructions(*game_, {.content = instructionLinesContent({QStringLiteral("1. 记住小球在哪个帽子下面"),
                                                                     QStringLiteral("2. 帽子会进行多次交换位置"),
                                                                     QStringLiteral("3. 交换结束后点击你认为小球所在的帽子")})});
}

void HatShuffleWidget::showGameOverDialog()
{
    QPointer<HatShuffleWidget> self(this);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    // The card's body is an empty 14-point text label.
    column->addWidget(screenTextLabel(QString(), 14));
    // The button reaches the widget only through the QPointer copy, so a destroyed screen ignores
    // it.
    showAlert(this, QStringLiteral("训练结束"), content, QStringLiteral("再来一局"), [self] {
        if (!self)
            return;
        // A task of its own, once the dialog has gone.
        QTimer::singleShot(0, self, [self] {
            if (self)
                self->restartGame();
        });
    });
}

} // namespace hat_shuffle
