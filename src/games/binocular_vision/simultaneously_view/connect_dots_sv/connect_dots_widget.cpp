/*
 * Builds the connect-dots screen around a shared ConnectDotsGame: a progress label at the top, two
 * outlined buttons centred at the bottom, the help column, and result cards shown as overlays. The
 * game reports back through two callbacks. Progress counts are turned into text by progressText.
 * State messages are stored and mapped to the next-level or game-complete card. Each callback and
 * button lambda holds a QPointer to the widget and does nothing once the widget is gone. The
 * button row is placed by hand in layoutExtraLayers instead of by the frame's layouts.
 */
#include "games/binocular_vision/simultaneously_view/connect_dots_sv/connect_dots_widget.h"

#include "common/widget/bl_view.h"
#include "games/binocular_vision/simultaneously_view/components/instructions_content.h"
#include "games/binocular_vision/simultaneously_view/components/plain_card.h"
#include "games/binocular_vision/simultaneously_view/components/simultaneous_states.h"
#include "games/kit/overlay_message.h"

#include <QHBoxLayout>
#include <QLabel>

namespace connect_dots_sv {
namespace {
constexpr int kProgressTop = 12;
constexpr int kButtonsBottom = 8;

// Builds an 80 × 32 transparent pill with a 2 px border and bold black text; the fixed size keeps
// the row's size hint at two buttons plus the 20 px spacing.
QWidget* outlinedButton(const QString& text, std::function<void()> onTap)
{
    auto* button = new BLTextView({.text = text,
                                   .bgColor = Qt::transparent,
                                   .radius = 20,
                                   .width = 80,
                                   .height = 32,
                                   .textColor = Qt::black,
                                   .fontSize = 14,
                                   .bold = true,
                                   .borderWidth = 2,
                                   .onTap = std::move(onTap)});
    button->setFixedSize(80, 32);
    return button;
}
} // namespace

QString ConnectDotsWidget::progressText(int drawn, int wanted)
{
    // With drawn 3 and wanted 5, the base text gets a suffix naming the 2 missing points. Above
    // wanted, a fixed "too many" suffix is appended. When the counts are equal, only the base text
    // is returned.
    const QString done = QStringLiteral("已连接: %1个点，总共：%2个点").arg(drawn).arg(wanted);
    if (drawn < wanted)
        return done + QStringLiteral("，差%1个点").arg(wanted - drawn);
    if (drawn > wanted)
        return done + QStringLiteral("，连多啦！！");
    return done;
}

ConnectDotsWidget::ConnectDotsWidget(ScreenServices services, QWidget* parent)
    : GameScreenFrame(std::move(services), parent), progress_(screenTextLabel(QString(), 18, true, false)),
      buttons_(new QWidget(this))
{
    progress_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    progress_->setObjectName(QStringLiteral("progress"));

    // The lambdas check this pointer, so a progress, state or tap call arriving after the widget
    // is destroyed does nothing.
    QPointer<ConnectDotsWidget> self(this);
    game_ = std::make_shared<ConnectDotsGame>(this->services(), ConnectDotsCallbacks{
        .onProgress = [self](int drawn, int wanted) { if (self) self->progress_->setText(progressText(drawn, wanted)); },
        .onStateChanged = [self](const QString& message) { if (self) self->_handleStateChange(message); },
    });

    auto* row = new QHBoxLayout(buttons_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(20);
    clear_ = outlinedButton(QStringLiteral("清空"), [self] { if (self) self->game_->clearLines(); });
    confirm_ = outlinedButton(QStringLiteral("确认"), [self] { if (self) self->game_->confirm(); });
    row->addWidget(clear_);
    row->addWidget(confirm_);
    // None of the buttons can take keyboard focus.
    for (QWidget* widget : buttons_->findChildren<QWidget*>())
        widget->setFocusPolicy(Qt::NoFocus);

    hostGame(game_);
    addLeftColumn({.onHelp = [this] { showTutorial(); }, .alignment = Qt::AlignLeft});
    setTopArea(progress_, kProgressTop);
}

void ConnectDotsWidget::layoutExtraLayers()
{
    // Centres the row and pins its bottom kButtonsBottom px above the widget's bottom. For
    // example, an 800 × 600 widget with a 180 × 32 hint places it at x 310, y 560. raise() keeps
    // it above its siblings.
    const QSize size = buttons_->sizeHint();
    buttons_->setGeometry((width() - size.width()) / 2, height() - kButtonsBottom - size.height(), size.width(),
                          size.height());
    buttons_->raise();
}

void ConnectDotsWidget::_handleStateChange(const QString& message)
{
    // Every message is kept for statusValue(), including ones that show no card.
    statusValue_ = message;
    if (message == simultaneously_view::states::kNextLevel)
        showNextLevelOverlay();
    else if (message == simultaneously_view::states::kGameComplete)
        showGameCompleteOverlay();
}

void ConnectDotsWidget::showNextLevelOverlay()
{
    overlay().setValue(new simultaneously_view::PlainCard(
        QStringLiteral("恭喜过关！"), std::nullopt,
        {simultaneously_view::raisedButton(cardAction(QStringLiteral("下一关"), [this] { game_->nextLevel(); }))}));
}

void ConnectDotsWidget::showGameCompleteOverlay()
{
    // The final card offers only a restart, which hands control back to the game's restart().
    const OverlayMessageAction again = cardAction(QStringLiteral("重新开始"), [this] { game_->restart(); });
    overlay().setValue(new simultaneously_view::PlainCard(QStringLiteral("恭喜通关！"), QStringLiteral("要重新开始吗？"),
                                                          {simultaneously_view::raisedButton(again)}));
}

void ConnectDotsWidget::showTutorial()
{
    // The game goes on behind the instructions: the level and the lines stay.
    showInstructions({
        .content = simultaneously_view::instructionsContent(
            QStringLiteral("训练前，请配戴好红蓝眼镜"),
            {QStringLiteral("1. 观察左侧参考图中的连线"), QStringLiteral("2. 在右侧按照相同顺序连接点"),
             QStringLiteral("3. 连线错误需要重新开始"), QStringLiteral("4. 完成所有连线后进入下一关")}),
        .buttons = {{.text = QStringLiteral("开始训练"), .onPressed = [this] { game_->start(); }, .startsRound = true}},
    });
}

} // namespace connect_dots_sv
