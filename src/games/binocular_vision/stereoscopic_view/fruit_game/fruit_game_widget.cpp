/*
 * Builds the fruit game's screen. It creates the FruitGame with callbacks that reach back into the
 * widget, hosts it, and puts the help button and the score label in the left bar. Score changes
 * rewrite the label, and time changes are kept in timeLeft_. Each state text is stored, and one
 * that asks for a notice opens an end dialog whose button restarts the game.
 */
#include "games/binocular_vision/stereoscopic_view/fruit_game/fruit_game_widget.h"

#include "games/kit/game_dialogs.h"

#include <QLabel>
#include <QPointer>

namespace fruit_game {
namespace {

QString scoreText(int score) { return QStringLiteral("分数\n%1").arg(score); }

} // namespace

FruitGameWidget::FruitGameWidget(ScreenServices services, QWidget* parent) : PlayScreen(std::move(services), parent)
{
    // The callbacks capture a QPointer rather than this, so one that fires after the widget is
    // destroyed finds it null and does nothing.
    QPointer<FruitGameWidget> self(this);
    stereoscopic_view::PlayCallbacks callbacks{
        .onScoreChange = [self](int score) { if (self) self->scoreLabel_->setText(scoreText(score)); },
        .onStateChange = [self](const QString& text) { if (self) self->handleStateChange(text); },
        .onPlayingChange = {},
        .onTimeChange = [self](int seconds) { if (self) self->timeLeft_ = seconds; },
        .onLevelChange = {}};
    // The game takes the services from PlayScreen, because the constructor's own parameter was
    // already moved into the base.
    game_ = std::make_shared<FruitGame>(this->services(), std::move(callbacks));
    hostGame(game_);
    setHint(QStringLiteral("操作说明：拖动水果到对应远近的篮子中"));
    scoreLabel_ = screenTextLabel(scoreText(0), 16, false, false);
    scoreLabel_->setAlignment(Qt::AlignCenter);
    // The text above the buttons passes the pointer on to the game.
    scoreLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    addLeftButtons([this] { showTutorial(); }, {}, scoreLabel_);
}

void FruitGameWidget::showTutorial()
{
    showPlayInstructions(*game_, {.content = glassesInstructionsContent({QStringLiteral("1. 屏幕中会出现不同远近的水果"),
                                                                         QStringLiteral("2. 底部有三个不同远近的篮子"),
                                                                         QStringLiteral("3. 拖动水果到对应远近的篮子中")},
                                                                        16)});
}

void FruitGameWidget::handleStateChange(const QString& text)
{
    message_ = text;
    // Only a text for which requestedNotice yields a notice opens the dialog; any other state text
    // is only recorded in message_.
    const std::optional<QString> notice = requestedNotice(text);
    if (!notice)
        return;
    QPointer<FruitGameWidget> self(this);
    // The restart button checks the QPointer the same way the callbacks do.
    showMessage(QStringLiteral("训练结束"), *notice, QStringLiteral("重新开始"), [self] {
        if (self)
            self->game_->restart();
    });
}

} // namespace fruit_game
