/*
 * Builds the pair-matching screen. It creates the game with callbacks that copy the score and
 * state into the widget and write the level into the left-bar label. It then hosts the game and
 * opens the instructions, whose start action goes through the glasses step.
 */
#include "games/binocular_vision/stereoscopic_view/line_things/line_things_widget.h"

#include "games/kit/game_dialogs.h"

#include <QLabel>
#include <QPointer>

namespace line_things {
namespace {

QString levelText(int level) { return QStringLiteral("关卡\n%1").arg(level); }

} // namespace

LineThingsWidget::LineThingsWidget(ScreenServices services, QWidget* parent) : PlayScreen(std::move(services), parent)
{
    // The callbacks live in the game, which is held by a shared_ptr. The QPointer becomes null
    // once the widget is destroyed, and each callback checks it before writing.
    QPointer<LineThingsWidget> self(this);
    stereoscopic_view::PlayCallbacks callbacks{
        .onScoreChange = [self](int score) { if (self) self->score_ = score; },
        .onStateChange = [self](const QString& text) { if (self) self->message_ = text; },
        .onPlayingChange = {},
        .onTimeChange = {},
        .onLevelChange = [self](int level) { if (self) self->levelLabel_->setText(levelText(level)); }};
    game_ = std::make_shared<LineThingsGame>(this->services(), std::move(callbacks));
    hostGame(game_);
    levelLabel_ = screenTextLabel(levelText(1), 16, false, false);
    levelLabel_->setAlignment(Qt::AlignCenter);
    // The text above the buttons passes the pointer on to the game.
    levelLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    addLeftButtons([this] { showTutorial(); }, {}, levelLabel_);
}

void LineThingsWidget::showTutorial()
{
    showPlayInstructions(*game_,
                         {.content = glassesInstructionsContent({QStringLiteral("1. 屏幕中会出现多对红蓝图形"),
                                                                 QStringLiteral("2. 点击形状、高度相同的图形可以消除"),
                                                                 QStringLiteral("3. 消除所有图形后进入下一关")},
                                                                16)},
                         glassesFirst(std::weak_ptr<LineThingsGame>(game_)));
}

} // namespace line_things
