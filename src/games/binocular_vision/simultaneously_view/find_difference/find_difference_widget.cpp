#include "games/binocular_vision/simultaneously_view/find_difference/find_difference_widget.h"

#include "common/extensions/int_ext.h"

#include <QLabel>

namespace find_difference {
namespace {
using simultaneously_view::TitleStyle;
const QString kComplete = QStringLiteral("完成!");
const QString kTimeUp = QStringLiteral("时间到!");
} // namespace

FindDifferenceWidget::FindDifferenceWidget(simultaneously_view::ScreenServices services, QWidget* parent,
                                           std::optional<quint32> seed)
    : SVGameScreen({.topLine = false, .barSpacing = 16}, std::move(services), parent),
      timeLabel_(simultaneously_view::titleLabel(QString(), TitleStyle::small)),
      progressLabel_(simultaneously_view::titleLabel(QStringLiteral("进度\n0/0"), TitleStyle::small)),
      levelLabel_(simultaneously_view::titleLabel(QString(), TitleStyle::small))
{
    timeLabel_->setObjectName(QStringLiteral("time"));
    progressLabel_->setObjectName(QStringLiteral("progress"));
    levelLabel_->setObjectName(QStringLiteral("level"));
    QPointer<FindDifferenceWidget> self(this);
    game_ = std::make_shared<FindDifferenceGame>(FindDifferenceCallbacks{
        .onTimeChanged = [self](int seconds) { if (self) self->setTimeValue(seconds); },
        .onStateChanged = [self](const QString& status) { if (self) self->setStatusValue(status); },
        .onProgressChanged =
            [self](int found, int total) {
                if (self)
                    self->progressLabel_->setText(QStringLiteral("进度\n%1/%2").arg(found).arg(total));
            },
        .sound = services.sound,
        .seed = seed,
    });
    hostGame(game_, {timeLabel_, progressLabel_, levelLabel_});
    setTimeValue(0);
    setLevelValue(1);
}

void FindDifferenceWidget::setTimeValue(int seconds)
{
    timeValue_ = seconds;
    timeLabel_->setText(QStringLiteral("剩余时间\n") + IntExt::toMMSSString(seconds));
}

void FindDifferenceWidget::setLevelValue(int level) { levelLabel_->setText(QStringLiteral("关卡\n%1").arg(level)); }

void FindDifferenceWidget::setStatusValue(const QString& status)
{
    statusValue_ = status;
    if (status == kComplete) {
        setLevelValue(game_->level);
        showGameCompleteDialog(true);
    } else if (status == kTimeUp) {
        showGameCompleteDialog(false);
    }
}

void FindDifferenceWidget::showGameCompleteDialog(bool success)
{
    const bool complete = statusValue_ == kComplete;
    QPointer<FindDifferenceWidget> self(this);
    openAlert(complete ? QStringLiteral("恭喜完成!") : QStringLiteral("训练结束"),
              complete ? QStringLiteral("剩余时间: %1秒").arg(timeValue_) : QStringLiteral("时间用完了，再接再厉！"),
              success ? QStringLiteral("下一关") : QStringLiteral("重新开始"), [self, success] {
                  if (success) {
                      self->game_->initializeGame();
                      self->game_->start();
                      return;
                  }
                  self->game_->reset();
                  self->game_->start();
                  self->setLevelValue(1);
              });
}

void FindDifferenceWidget::showTutorial()
{
    const bool wasPlaying = game_->isPlaying;
    // The clock stops while the instructions are open.
    game_->isPlaying = false;
    simultaneously_view::Tutorial tutorial{
        .firstLine = QStringLiteral("训练前，请配戴好红蓝眼镜"),
        .lines = {QStringLiteral("1. 左右两边会出现一些图形"), QStringLiteral("2. 找出左右两边不同的图形"),
                  QStringLiteral("3. 点击不同的图形进行标记"), QStringLiteral("4. 点错会扣除5秒时间")},
    };
    QPointer<FindDifferenceWidget> self(this);
    tutorial.buttons = simultaneously_view::Tutorial::playButtons(
        wasPlaying,
        [self] {
            self->game_->reset();
            self->game_->start();
            self->setLevelValue(1);
        },
        [self] { self->game_->isPlaying = true; }, [self] { self->game_->start(); });
    openTutorial(std::move(tutorial));
}

} // namespace find_difference
