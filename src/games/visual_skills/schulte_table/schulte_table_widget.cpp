/*
 * The screen around SchulteTableGame. It builds the game with callbacks that feed the level and
 * time labels, the status line and the result card. It also lays out a left column of captioned
 * values with a help button, and puts the status line across the top. Every callback holds a
 * QPointer to the widget and does nothing once the widget is gone. The result card's only button
 * calls startNewRound, which plays on at the level the game has already set.
 */
#include "games/visual_skills/schulte_table/schulte_table_widget.h"

#include "common/extensions/int_ext.h"
#include "common/widget/common_widget.h"
#include "game_audio/game_sound_interface.h"
#include "games/kit/overlay_message.h"

#include <QPointer>
#include <QVBoxLayout>

namespace schulte_table {
namespace {

// A caption over a value, each line an outlined text of the default size.
QWidget* captionedValue(const QString& caption, StrokeText* value)
{
    auto* box = new QWidget;
    auto* lines = new QVBoxLayout(box);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    lines->addWidget(strokeText(caption), 0, Qt::AlignHCenter);
    lines->addWidget(value, 0, Qt::AlignHCenter);
    return box;
}

QWidget* tutorialContent()
{
    auto* content = new QWidget;
    auto* lines = new QVBoxLayout(content);
    lines->setContentsMargins(0, 0, 0, 0);
    for (const char* line : {"1. 从1开始，按顺序点击数字", "2. 每级难度不同，时间有限", "3. 按时完成可以晋级，超时会降级"})
        lines->addWidget(screenTextLabel(QString::fromUtf8(line), 14));
    return content;
}

} // namespace

SchulteTableWidget::SchulteTableWidget(ScreenServices services, QWidget* parent)
    : GameScreenFrame(std::move(services), parent)
{
    // QPointer becomes null when the widget is destroyed, so each callback checks self before
    // touching it.
    QPointer<SchulteTableWidget> self(this);
    game_ = std::make_shared<SchulteTableGame>(this->services(), SchulteTableCallbacks{
        .onScoreChanged = [self](int score) { if (self) self->score_ = score; },
        .onMessageChanged = [self](const QString& message) { if (self) self->statusLine_->setText(message); },
        .onPlayingChanged = [self](bool playing) { if (self) self->playing_ = playing; },
        .onLevelChanged = [self](int level) { if (self) self->setLevel(level); },
        .onResult = [self](bool completed) { if (self) self->handleResult(completed); },
        .onTimeChanged = [self](int seconds) { if (self) self->setTime(seconds); },
    });
    levelNumber_ = strokeText(QStringLiteral("1"));
    timeText_ = strokeText(IntExt::toMMSSString(0));
    statusLine_ = strokeText(QStringLiteral("准备开始"), {.fontSize = 20});
    hostGame(game_);

    addLeftColumn({.texts = {captionedValue(QStringLiteral("关卡"), levelNumber_),
                             captionedValue(QStringLiteral("剩余时间"), timeText_)},
                   .textSpacing = 8,
                   .onHelp = [this] { showTutorial(); }});

    auto* statusArea = new QWidget;
    auto* status = new QVBoxLayout(statusArea);
    status->setContentsMargins(0, 0, 0, 8);
    status->addWidget(statusLine_, 0, Qt::AlignHCenter);
    setTopArea(statusArea, 8);
}

QString SchulteTableWidget::message() const { return statusLine_->text(); }

void SchulteTableWidget::setLevel(int level)
{
    level_ = level;
    levelNumber_->setText(QString::number(level));
}

void SchulteTableWidget::setTime(int seconds)
{
    // Once as the count shows 3, however often the text is painted.
    if (seconds == 3 && time_ != 3)
        sound().playTimeDown();
    // The new value is stored after the test, so 4 → 3 plays the countdown sound once and a
    // repeated 3 does not.
    time_ = seconds;
    timeText_->setText(IntExt::toMMSSString(seconds));
}

void SchulteTableWidget::handleResult(bool completed)
{
    // The card's one action starts the next table at the level the game already chose: raised
    // after a finish, lowered (or kept at 1) after a time-out.
    overlay().setValue(new OverlayMessage({
        .title = completed ? QStringLiteral("你太棒了！") : QStringLiteral("再接再厉"),
        .message = completed ? QStringLiteral("准备进入下一级") : QStringLiteral("时间到了"),
        .actions = {cardAction(QStringLiteral("继续"), [this] { game_->startNewRound(); })},
    }));
}

// The help shows the three rule lines together with the game.
void SchulteTableWidget::showTutorial() { showPlayInstructions(*game_, {.content = tutorialContent()}); }

} // namespace schulte_table
