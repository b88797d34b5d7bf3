/*
 * Builds the letter-search screen. It creates the game with callbacks that write back into the
 * widget, hosts the game, and places the target line in the top area. Each callback holds a
 * QPointer, so one that arrives after the widget is gone does nothing.
 */
#include "games/visual_skills/letter_search/letter_search_widget.h"

#include "common/widget/common_widget.h"

#include <QPointer>
#include <QVBoxLayout>

namespace letter_search {
namespace {

// The target line's text is a fixed prefix followed by the target; an empty target, as at
// construction, shows only the prefix.
QString targetText(const QString& target) { return QStringLiteral("找到字母：") + target; }

} // namespace

LetterSearchWidget::LetterSearchWidget(ScreenServices services, QWidget* parent)
    : GameScreenFrame(std::move(services), parent)
{
    // The game is shared and may call back after the widget is destroyed; the guarded pointer
    // turns those late calls into no-ops.
    QPointer<LetterSearchWidget> self(this);
    game_ = std::make_shared<LetterSearchGame>(this->services(), LetterSearchCallbacks{
        .onPlayingChanged = [self](bool playing) { if (self) self->playing_ = playing; },
        .onTargetChanged = [self](const QString& target) { if (self) self->targetLine_->setText(targetText(target)); },
    });
    targetLine_ = strokeText(targetText(QString()), {.fontSize = 24,
                                                     .strokeColor = Qt::white,
                                                     .strokeWidth = 2,
                                                     .textColor = QColor::fromRgba(0xFFF44336)});
    hostGame(game_);
    auto* top = new QWidget;
    auto* line = new QVBoxLayout(top);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(targetLine_, 0, Qt::AlignHCenter);
    setTopArea(top, 24);
    addLeftButtons([this] { showTutorial(); });
}

void LetterSearchWidget::showTutorial()
{
    // The same call serves both the help button and the opening after the first frame.
    showPlayInstructions(*game_, {.content = screenTextLabel(QStringLiteral("根据上方红字提示，找出目标字母"), 14)});
}

} // namespace letter_search
