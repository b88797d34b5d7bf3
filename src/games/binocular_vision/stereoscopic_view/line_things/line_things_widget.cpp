#include "games/binocular_vision/stereoscopic_view/line_things/line_things_widget.h"

#include <QLabel>
#include <QPointer>

namespace line_things {
namespace {

QString levelText(int level) { return QStringLiteral("关卡\n%1").arg(level); }

} // namespace

LineThingsWidget::LineThingsWidget(QWidget* parent, GameSoundInterface* sound) : PlayScreen(parent)
{
    QPointer<LineThingsWidget> self(this);
    stereoscopic_view::PlayCallbacks callbacks{
        .onScoreChange = [self](int score) { if (self) self->score_ = score; },
        .onStateChange = [self](const QString& text) { if (self) self->message_ = text; },
        .onPlayingChange = {},
        .onTimeChange = {},
        .onLevelChange = [self](int level) { if (self) self->levelLabel_->setText(levelText(level)); },
        .sound = sound};
    game_ = std::make_shared<LineThingsGame>(std::move(callbacks));
    hostGame(game_);
    levelLabel_ = screenTextLabel(levelText(1), 16, false, false);
    levelLabel_->setAlignment(Qt::AlignCenter);
    addLeftButtons([this] { showTutorial(); }, {}, {levelLabel_});
}

void LineThingsWidget::showTutorial()
{
    const bool wasPlaying = game_->isPlaying;
    if (wasPlaying)
        game_->pause();
    std::weak_ptr<LineThingsGame> game = game_;
    QPointer<LineThingsWidget> self(this);
    // Started or restarted from here, a game asks for the glasses first.
    const auto withGlasses = [self, game](bool restart) {
        return [self, game, restart] {
            if (!self)
                return;
            self->askGlasses([game, restart](const std::shared_ptr<SVBean>& bean) {
                auto alive = game.lock();
                if (!alive)
                    return;
                alive->bean = bean;
                if (restart)
                    alive->reset();
                alive->start();
            });
        };
    };
    showPlayTutorial({QStringLiteral("1. 屏幕中会出现多对红蓝图形"), QStringLiteral("2. 点击形状、高度相同的图形可以消除"),
                      QStringLiteral("3. 消除所有图形后进入下一关")},
                     wasPlaying,
                     {.restart = withGlasses(true),
                      .resume = [game] { if (auto alive = game.lock()) alive->resume(); },
                      .start = withGlasses(false)});
}

} // namespace line_things
