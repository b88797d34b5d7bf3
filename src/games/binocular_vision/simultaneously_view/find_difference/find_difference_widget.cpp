/*
 * Builds the find-the-difference screen. The game is created with callbacks that write its clock,
 * status and progress into three labels of the left column, and each status change also refreshes
 * the level label. The two end statuses open a dialog whose button either plays the next layout or
 * restarts from level 1.
 */
#include "games/binocular_vision/simultaneously_view/find_difference/find_difference_widget.h"

#include "common/extensions/int_ext.h"
#include "games/binocular_vision/simultaneously_view/components/instructions_content.h"
#include "games/binocular_vision/simultaneously_view/components/simultaneous_states.h"
#include "games/binocular_vision/simultaneously_view/components/title_styles.h"

#include <QLabel>

namespace find_difference {
namespace {
using simultaneously_view::TitleStyle;
namespace states = simultaneously_view::states;
} // namespace

FindDifferenceWidget::FindDifferenceWidget(ScreenServices services, QWidget* parent)
    : GameScreenFrame(std::move(services), parent),
      timeLabel_(simultaneously_view::titleLabel(QString(), TitleStyle::small)),
      progressLabel_(simultaneously_view::titleLabel(QStringLiteral("进度\n0/0"), TitleStyle::small)),
      levelLabel_(simultaneously_view::titleLabel(QString(), TitleStyle::small))
{
    timeLabel_->setObjectName(QStringLiteral("time"));
    progressLabel_->setObjectName(QStringLiteral("progress"));
    levelLabel_->setObjectName(QStringLiteral("level"));
    // The callbacks hold a guarded pointer, so a call arriving after the widget is destroyed does
    // nothing.
    QPointer<FindDifferenceWidget> self(this);
    game_ = std::make_shared<FindDifferenceGame>(this->services(), FindDifferenceCallbacks{
        .onTimeChanged = [self](int seconds) { if (self) self->setTimeValue(seconds); },
        .onStateChanged = [self](const QString& status) { if (self) self->setStatusValue(status); },
        .onProgressChanged =
            [self](int found, int total) {
                if (self)
                    self->progressLabel_->setText(QStringLiteral("进度\n%1/%2").arg(found).arg(total));
            },
    });
    hostGame(game_);
    addLeftColumn({.texts = {timeLabel_, progressLabel_, levelLabel_},
                   .textSpacing = 16,
                   .onHelp = [this] { showTutorial(); },
                   .alignment = Qt::AlignLeft});
    // Initial label texts, shown before the game reports anything.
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
    // Every status comes after the level it belongs to: a layout done has
    // raised it, a reset brought it back to 1.
    setLevelValue(game_->level);
    // Only the two end statuses open the dialog; any other status just updates the labels.
    if (status == states::kAllFound)
        showGameCompleteDialog(true);
    else if (status == states::kTimeUp)
        showGameCompleteDialog(false);
}

void FindDifferenceWidget::showGameCompleteDialog(bool success)
{
    // The title and message follow the last status, while the button text and its action follow
    // the argument, so a direct call can mix the two.
    const bool complete = statusValue_ == states::kAllFound;
    showAlert(this, complete ? QStringLiteral("恭喜完成!") : QStringLiteral("训练结束"),
              screenTextLabel(complete ? QStringLiteral("剩余时间: %1秒").arg(timeValue_)
                                       : QStringLiteral("时间用完了，再接再厉！"),
                              14),
              success ? QStringLiteral("下一关") : QStringLiteral("重新开始"), thenFocus([this, success] {
                  if (success) {
                      // gameComplete has already raised the level; laying it out here leaves start
                      // an unfinished layout, so start does not lay out a second time.
                      game_->initializeGame();
                      game_->start();
                      return;
                  }
                  // After the time ran out, restart goes back to level 1 with a new layout and
                  // plays it.
                  game_->restart();
              }));
}

void FindDifferenceWidget::showTutorial()
{
    showPlayInstructions(*game_, {
        .content = simultaneously_view::instructionsContent(
            QStringLiteral("训练前，请配戴好红蓝眼镜"),
            {QStringLiteral("1. 左右两边会出现一些图形"), QStringLiteral("2. 找出左右两边不同的图形"),
             QStringLiteral("3. 点击不同的图形进行标记"), QStringLiteral("4. 点错会扣除5秒时间")}),
    });
}

} // namespace find_difference
