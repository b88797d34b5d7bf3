/*
 * Builds the Schulte table screen around a SchulteGridGame. The game's callbacks write the status
 * line, the time label and the level label. Its result callback opens a card whose button starts
 * the next round. Each callback holds a QPointer to the widget and does nothing once the widget is
 * gone. The instructions carry a drawn sample cell beside a caption, and the help button opens
 * them again.
 */
#include "games/binocular_vision/simultaneously_view/schulte_grid/schulte_grid_widget.h"

#include "common/extensions/int_ext.h"
#include "game_audio/game_sound_interface.h"
#include "games/binocular_vision/simultaneously_view/components/instructions_content.h"
#include "games/binocular_vision/simultaneously_view/components/title_styles.h"
#include "games/kit/overlay_message.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace schulte_grid {
namespace {

using simultaneously_view::TitleStyle;

// The sample of the instructions: a red "1" on a black square with a grey border.
class SampleCell : public QWidget {
public:
    SampleCell() { setFixedSize(40, 40); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        painter.setPen(QPen(Qt::gray, 1));
        // The rectangle is inset by half a pixel so the one-pixel pen falls on whole pixels inside
        // the 40 × 40 widget.
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        QFont font = painter.font();
        font.setPixelSize(20);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor::fromRgba(0xFFFF0000));
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("1"));
    }
};

QWidget* sampleRow()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 16, 0, 16);
    layout->setSpacing(8);
    // Stretches on both sides centre the sample and its caption in the row.
    layout->addStretch();
    auto* sample = new SampleCell;
    sample->setObjectName(QStringLiteral("sampleCell"));
    layout->addWidget(sample);
    layout->addWidget(new QLabel(QStringLiteral("← 示例格子")));
    layout->addStretch();
    return row;
}

} // namespace

SchulteGridWidget::SchulteGridWidget(ScreenServices services, QWidget* parent)
    : GameScreenFrame(std::move(services), parent), topLine_(simultaneously_view::topLineLabel(TitleStyle::large)),
      timeLabel_(simultaneously_view::titleLabel(QString(), TitleStyle::small)),
      levelLabel_(simultaneously_view::titleLabel(QString(), TitleStyle::small))
{
    timeLabel_->setObjectName(QStringLiteral("time"));
    levelLabel_->setObjectName(QStringLiteral("level"));
    QPointer<SchulteGridWidget> self(this);
    game_ = std::make_shared<SchulteGridGame>(this->services(), SchulteGridCallbacks{
        .onTimeChanged = [self](int seconds) { if (self) self->setTimeValue(seconds); },
        .onStateChanged = [self](const QString& status) { if (self) self->topLine_->setText(status); },
        .onLevelChanged = [self](int level) { if (self) self->setLevelValue(level); },
        .onResult = [self](bool success) { if (self) self->_handleResult(success); },
    });
    hostGame(game_);
    setTopArea(topLine_, simultaneously_view::kTopLineTop);
    // The time and the level as one text of the bar, so that the time, hidden
    // before the first start, takes its gap along.
    auto* values = new QWidget;
    auto* rows = new QVBoxLayout(values);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);
    rows->addWidget(timeLabel_, 0, Qt::AlignLeft);
    rows->addWidget(levelLabel_, 0, Qt::AlignLeft);
    addLeftColumn({.texts = {values}, .textSpacing = 8, .onHelp = [this] { showTutorial(); }, .alignment = Qt::AlignLeft});
    topLine_->setText(QStringLiteral("准备开始"));
    // The time label stays hidden until the game first reports a time, while the level shows 1
    // from the start.
    timeLabel_->hide();
    setLevelValue(1);
}

void SchulteGridWidget::setTimeValue(int seconds)
{
    // timeValue_ starts at -1, which matches the hidden label; any negative value hides it again.
    const bool changed = seconds != timeValue_;
    timeValue_ = seconds;
    if (seconds < 0) {
        timeLabel_->hide();
        return;
    }
    timeLabel_->setText(QStringLiteral("剩余时间\n") + IntExt::toMMSSString(seconds));
    // From 4 seconds down the label switches to the large style, e.g. 5 shows small and 4 shows
    // large.
    simultaneously_view::applyTitleStyle(timeLabel_, seconds <= 4 ? TitleStyle::large : TitleStyle::small);
    timeLabel_->show();
    // Once as the time reaches 3, however often the bar is drawn.
    if (changed && seconds == 3)
        sound().playTimeDown();
}

void SchulteGridWidget::setLevelValue(int level) { levelLabel_->setText(QStringLiteral("关卡\n%1").arg(level)); }

void SchulteGridWidget::_handleResult(bool success)
{
    overlay().setValue(new OverlayMessage({
        .title = success ? QStringLiteral("你太棒了！") : QStringLiteral("再接再厉"),
        .message = success ? QStringLiteral("准备进入下一级") : QStringLiteral("时间到了"),
        .actions = {cardAction(QStringLiteral("继续"), [this] { game_->startNewRound(); })},
    }));
}

void SchulteGridWidget::showTutorial()
{
    showPlayInstructions(*game_, {
        .content = simultaneously_view::instructionsContent(
            QStringLiteral("训练前，请配戴红蓝眼镜"),
            {QStringLiteral("1. 从1开始，按顺序点击数字"), QStringLiteral("2. 每级难度不同，时间有限"),
             QStringLiteral("3. 按时完成可以晋级，超时会降级")},
            sampleRow()),
    });
}

} // namespace schulte_grid
