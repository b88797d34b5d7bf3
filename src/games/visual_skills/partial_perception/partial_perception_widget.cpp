/*
 * Builds the partial-perception screen and reacts to the game's callbacks. Status text goes to the
 * top line. A change to not playing opens a result card with the number of right picks. When the
 * playing state flips while the instructions are open, they are closed and reopened so their
 * buttons match the new state. Callbacks hold a QPointer and do nothing once the widget is gone.
 */
#include "games/visual_skills/partial_perception/partial_perception_widget.h"

#include "common/widget/common_widget.h"
#include "common/widget/navigator.h"
#include "games/kit/game_dialogs.h"
#include "games/kit/overlay_message.h"

#include <QVBoxLayout>
#include <algorithm>

namespace partial_perception {
namespace {

// The value passed to setTopArea together with the status line.
constexpr int kTextTop = 8;

} // namespace

PartialPerceptionWidget::PartialPerceptionWidget(ScreenServices services, QWidget* parent)
    : GameScreenFrame(std::move(services), parent)
{
    QPointer<PartialPerceptionWidget> self(this);
    game_ = std::make_shared<PartialPerceptionGame>(this->services(), PartialPerceptionCallbacks{
        .onStatusChanged = [self](const QString& text) { if (self) self->setStatus(text); },
        .onPlayingChanged = [self](bool playing) { if (self) self->setPlaying(playing); }});
    hostGame(game_);

    auto* top = new QWidget;
    auto* column = new QVBoxLayout(top);
    column->setContentsMargins(0, 0, 0, 0);
    statusText_ = strokeText(QStringLiteral("准备开始"));
    statusText_->setObjectName(QStringLiteral("status"));
    column->addWidget(statusText_, 0, Qt::AlignHCenter);
    setTopArea(top, kTextTop);
    addLeftButtons([this] { showTutorial(); });
}

void PartialPerceptionWidget::setStatus(const QString& text)
{
    statusText_->setText(text);
    // New text can change the line's size, so the layers are laid out again.
    layoutLayers();
}

void PartialPerceptionWidget::setPlaying(bool playing)
{
    // Only a real change reopens the instructions. A restart in mid-round reports true while
    // playing_ is already true, so it reopens nothing.
    const bool changed = playing != playing_;
    playing_ = playing;
    if (changed && tutorial_) {
        // The instructions offer what fits the new state.
        Navigator* navigator = Navigator::of(tutorial_);
        // The instructions are reopened only if the navigator could close their route.
        if (navigator && navigator->closeRouteOf(tutorial_))
            showTutorial();
    }
    // Any report of false opens the result card. restart never reports false, so an abandoned
    // round opens none.
    if (playing)
        return;
    const auto& targets = game_->targetShapes();
    const auto& picks = game_->selectedShapes();
    // Right picks are counted by type against the targets, as the game judged them. For example, 3
    // targets with 2 picks of their types show 2/3.
    const int correct = int(std::count_if(picks.begin(), picks.end(), [&](const ShapeData& pick) {
        return std::any_of(targets.begin(), targets.end(),
                           [&](const ShapeData& target) { return target.type == pick.type; });
    }));
    showGameOverDialog(correct, int(targets.size()));
}

void PartialPerceptionWidget::showTutorial()
{
    // The returned widget is kept so that setPlaying can find it and reopen it.
    tutorial_ = showPlayInstructions(
        *game_, {.content = instructionLinesContent({QStringLiteral("这是一个考验记忆力的训练"),
                                                     QStringLiteral("1. 扫描阶段：\n记住扫描过程中看到的图形"),
                                                     QStringLiteral("2. 选择阶段：\n在网格中找出刚才出现的图形")})});
}

void PartialPerceptionWidget::showGameOverDialog(int correct, int total)
{
    // The card counts as perfect when the number of right picks equals the number of targets.
    const bool perfect = correct == total;
    // The card's only action restarts through the game, which then reports playing true.
    overlay().setValue(new OverlayMessage(
        {.title = perfect ? QStringLiteral("你真棒！") : QStringLiteral("再接再厉"),
         .message = perfect ? QStringLiteral("全部正确") : QStringLiteral("正确: %1/%2").arg(correct).arg(total),
         .actions = {cardAction(QStringLiteral("再来一局"), [this] { game_->restart(); })}}));
}

} // namespace partial_perception
