/*
 * Lays out the line-fusion screen. A 120-px side column holds the separation label, the mode
 * button and help, and a magenta card hosts the game view. Round controls for reset, minus and
 * plus float over the card's bottom, and a click-through text layer sits at the top. The game
 * reports separation, mode and state back through callbacks guarded by a QPointer. After the first
 * frame the tutorial opens, and its start button leads through the settings dialog before the game
 * starts.
 */
#include "games/binocular_vision/merge_view/line_fusion/line_fusion_widget.h"

#include "common/widget/bl_view.h"
#include "games/kit/game_dialogs.h"
#include "games/kit/round_icon_button.h"
#include "games/kit/setting_dialog/sv_setting_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace line_fusion {
namespace {

constexpr int kSideWidth = 120;
constexpr int kControlsBottom = 20;
const QColor kMagenta = QColor::fromRgba(0xFFFF00FF);
const QColor kControlBackground(0, 0, 0, 138); // 54 % black

QString modeButtonText(bool divergence)
{
    return divergence ? QStringLiteral("切换为\n集合训练") : QStringLiteral("切换为\n散开训练");
}

QString modeLineText(bool divergence)
{
    return divergence ? QStringLiteral("散开训练中") : QStringLiteral("集合训练中");
}

void noFocus(QWidget* root)
{
    root->setFocusPolicy(Qt::NoFocus);
    for (QWidget* child : root->findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);
}

} // namespace

LineFusionWidget::LineFusionWidget(ScreenServices services, QWidget* parent)
    : GameScreenFrame(std::move(services), parent)
{
    // The callbacks live in the shared game, which may outlive this widget; the guard turns them
    // into no-ops once the widget is gone.
    QPointer<LineFusionWidget> self(this);
    game_ = std::make_shared<LineFusionGame>(this->services(), LineFusionCallbacks{
        .onStateChanged = [self](const QString& text) { if (self) self->statusValue_ = text; },
        .onSeparationChanged = [self](double separation) { if (self) self->showSeparation(separation); },
        .onModeChanged = [self](bool divergence) { if (self) self->showMode(divergence); }});

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* side = new QWidget;
    side->setFixedWidth(kSideWidth);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(16, 48, 0, 0);
    column->setSpacing(0);
    column->addStretch(1);
    separationLabel_ = screenTextLabel(QString(), 14, true, false);
    column->addWidget(separationLabel_, 0, Qt::AlignLeft);
    column->addSpacing(16);
    // Its first text is for divergence, the game's starting mode.
    modeButton_ = new BLTextView({.text = modeButtonText(true),
                                  .bgColor = QColor(Qt::gray),
                                  .radius = 16,
                                  .width = 72,
                                  .height = 49,
                                  .textColor = Qt::white,
                                  .fontSize = 12,
                                  .onTap = thenFocus([this] { game_->freshColor(true); })});
    column->addWidget(modeButton_, 0, Qt::AlignLeft);
    column->addSpacing(16);
    column->addWidget(makeHelpButton([this] { showTutorial(); }), 0, Qt::AlignLeft);
    column->addStretch(1);
    // Nothing in the column takes focus, so clicks there leave the arrow keys and space with the
    // game.
    noFocus(side);
    row->addWidget(side);

    // The card is drawn under the game view, which the frame places inside it.
    gameCard_ = new BLContainer({.color = kMagenta, .radius = kCardRadius});
    row->addWidget(gameCard_, 1);
    hostGame(game_);

    controls_ = new QWidget(this);
    auto* buttons = new QHBoxLayout(controls_);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    // Each button sits in a dark round container and is followed by 16 px of spacing, the last one
    // too; every click gives focus back to the game.
    const auto control = [&](RoundIconButton::Icon icon, const QString& tooltip, std::function<void()> action) {
        auto* button = new RoundIconButton(icon, tooltip);
        button->setGlyph(RoundIconButton::kDefaultGlyph, Qt::white);
        connect(button, &QToolButton::clicked, this, thenFocus(std::move(action)));
        buttons->addWidget(new BLContainer({.color = kControlBackground, .radius = 32, .child = button}));
        buttons->addSpacing(16);
        return button;
    };
    refreshButton_ = control(RoundIconButton::Icon::refresh, QStringLiteral("重置"), [this] { game_->reset(); });
    minusButton_ = control(RoundIconButton::Icon::minus, QStringLiteral("减小距离"), [this] { game_->adjustSeparation(false); });
    plusButton_ = control(RoundIconButton::Icon::plus, QStringLiteral("增大距离"), [this] { game_->adjustSeparation(true); });
    noFocus(controls_);

    texts_ = new QWidget(this);
    // Clicks pass through the text layer to whatever lies under it.
    texts_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* lines = new QVBoxLayout(texts_);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    QLabel* instruction = screenTextLabel(QStringLiteral("操作说明：点击底部按钮控制，刷新重置，加减号调整距离"), 16, false, false);
    lines->addWidget(instruction, 0, Qt::AlignHCenter);
    // Puts the mode label's top 48 px below the instruction's top.
    lines->addSpacing(48 - instruction->sizeHint().height());
    modeLabel_ = screenTextLabel(QString(), 16, true, false);
    lines->addWidget(modeLabel_, 0, Qt::AlignHCenter);

    // Fills the label and the mode texts from the game's current state, since no callback has run
    // yet.
    showSeparation(game_->separation());
    showMode(game_->divergence());
    layoutLayers();
    focusGame();
}

void LineFusionWidget::showSeparation(double separation)
{
    separationLabel_->setText(QStringLiteral("距离\n") + QString::number(separation, 'f', 1));
}

void LineFusionWidget::showMode(bool divergence)
{
    modeButton_->setText(modeButtonText(divergence));
    modeLabel_->setText(modeLineText(divergence));
}

QRect LineFusionWidget::gameViewGeometry() const
{
    // Before the card exists the view takes the whole widget; after that it is the card inset by
    // kViewInset on each side.
    if (!gameCard_)
        return rect();
    return gameCard_->geometry().adjusted(kViewInset, kViewInset, -kViewInset, -kViewInset);
}

void LineFusionWidget::layoutExtraLayers()
{
    if (!gameCard_)
        return;
    const QRect card = gameCard_->geometry();
    if (controls_) {
        const QSize size = controls_->sizeHint();
        // Adding 16 offsets the spacing after the last button so the visible buttons are centred:
        // a 600-px card and a 224-px row give a left of 196.
        controls_->setGeometry(card.left() + (card.width() - size.width() + 16) / 2,
                               card.bottom() + 1 - kControlsBottom - size.height(), size.width(), size.height());
        controls_->raise();
    }
    if (texts_) {
        // The texts span the width to the right of the side column, never a negative width.
        texts_->setGeometry(kSideWidth, 0, std::max(0, width() - kSideWidth), texts_->sizeHint().height());
        texts_->raise();
    }
}

void LineFusionWidget::resizeEvent(QResizeEvent* event)
{
    // The row places the card first; the view and the layers follow it.
    if (layout())
        layout()->activate();
    GameScreenFrame::resizeEvent(event);
}

void LineFusionWidget::showEvent(QShowEvent* event)
{
    if (layout())
        layout()->activate();
    // Layers are placed once the layout has given the card its geometry on showing.
    layoutLayers();
    GameScreenFrame::showEvent(event);
}

void LineFusionWidget::afterFirstFrame()
{
    focusGame();
    showTutorial();
}

void LineFusionWidget::showTutorial()
{
    const QStringList lines{QStringLiteral("1. 屏幕中会出现一对红蓝图形"), QStringLiteral("2. 请尝试将它们融合为一个"),
                            QStringLiteral("3. 点击底部刷新按钮重置图形位置"), QStringLiteral("4. 点击底部加减号可以加减图形距离"),
                            QStringLiteral("5. 点击左侧切换按钮切换散开和集合模式")};
    showInstructions({.content = glassesInstructionsContent(lines),
                      .buttons = {{.text = QStringLiteral("开始训练"), .onPressed = [this] {
                                       // Start opens the settings dialog. With a record, the game
                                       // takes it and rebuilds its pictures in the colours for the
                                       // chosen glasses without switching mode. It then resets the
                                       // separation to 0 and starts.
                                       SVSettingDialog::show(this, true).then(this, [this](const std::shared_ptr<SVBean>& bean) {
                                           // Closed from outside (the daily limit): the game keeps its record and nothing starts.
                                           if (!bean)
                                               return;
                                           game_->useSettings(bean);
                                           game_->freshColor(false);
                                           game_->start();
                                           focusGame();
                                       });
                                   }, .startsRound = true}}});
}

} // namespace line_fusion
