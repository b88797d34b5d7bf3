#include "games/binocular_vision/simultaneously_view/cat_fish/cat_fish_widget.h"

#include "common/utils/common_util.h"

#include <QTimer>

namespace cat_fish {

CatFishWidget::CatFishWidget(simultaneously_view::ScreenServices services, QWidget* parent)
    : SVGameScreen({.topLine = false}, services, parent)
{
    QPointer<CatFishWidget> self(this);
    game_ = std::make_shared<CatFishGame>(CatFishCallbacks{
        .onScoreChanged = [self](int score) { if (self) self->scoreValue_ = score; },
        .onStateChanged = [self](const QString& status) { if (self) self->onStatus(status); },
        .onTimeChanged = [self](int seconds) { if (self) self->timeValue_ = seconds; },
        .sound = services.sound,
    });
    hostGame(game_, {});

    if (showControls()) {
        controls_ = simultaneously_view::ArrowControls(
            this, {.side = 60, .radius = 30, .background = QColor(0, 0, 0, 128), .iconColor = Qt::white, .iconSize = 40},
            [self](bool held) {
                if (self)
                    self->game_->isMovingLeft = held;
            },
            [self](bool held) {
                if (self)
                    self->game_->isMovingRight = held;
            });
    }
}

void CatFishWidget::showEvent(QShowEvent* event)
{
    SVGameScreen::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    // After the first frame, when the screen has its size; the instructions keep the game still until then.
    QTimer::singleShot(0, this, [this] { catSpeed = width() / 1.5; });
}

void CatFishWidget::resizeEvent(QResizeEvent* event)
{
    SVGameScreen::resizeEvent(event);
    controls_.place(size());
}

void CatFishWidget::onStatus(const QString& status)
{
    statusValue_ = status;
    if (status == QStringLiteral("训练结束"))
        showGameOverDialog();
}

void CatFishWidget::showGameOverDialog()
{
    QPointer<CatFishWidget> self(this);
    openAlert(QStringLiteral("训练结束"), QStringLiteral("最终得分: %1").arg(game_->score), QStringLiteral("重新开始"),
              [self] {
                  self->game_->reset();
                  self->game_->start();
              });
}

void CatFishWidget::showTutorial()
{
    const bool wasPlaying = game_->isPlaying;
    // Everything but the cat's blinking waits while the instructions are open.
    game_->isPlaying = false;
    auto* gap = new QWidget;
    gap->setFixedHeight(16);
    simultaneously_view::Tutorial tutorial{
        .firstLine = QStringLiteral("训练前，请配戴好红蓝眼镜"),
        .lines = {QStringLiteral("1. 使用左右方向键或屏幕按钮控制猫咪移动"), QStringLiteral("2. 接住从上方掉落的蘑菇")},
        .extra = gap,
        .buttons = {},
    };
    QPointer<CatFishWidget> self(this);
    tutorial.buttons = simultaneously_view::Tutorial::playButtons(
        wasPlaying,
        [self] {
            self->game_->reset();
            self->game_->start();
        },
        [self] { self->game_->isPlaying = true; }, [self] { self->game_->start(); });
    openTutorial(std::move(tutorial));
}

} // namespace cat_fish
