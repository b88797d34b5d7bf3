/*
 * Builds the frame-merge screen. The base frame's status line shows the shape name and the
 * separation, and a round refresh button floats centred at the bottom. Refreshing resets the game
 * and gives focus back to it, and a change of shape name redraws the status line.
 */
#include "games/binocular_vision/merge_view/frame_merge/frame_merge_widget.h"

#include "common/extensions/widget_ext.h"
#include "games/kit/round_icon_button.h"

#include <QResizeEvent>

namespace frame_merge {
namespace {

constexpr int kRefreshBottom = 16;
constexpr int kRefreshGlyph = 32;

} // namespace

FrameMergeWidget::FrameMergeWidget(ScreenServices services, bool filled, QWidget* parent)
    : FusionGameScreen(
          std::move(services),
          {.status = QStringLiteral("按重置键重新开始"),
           .statusFontSize = 16,
           .tutorialLines = {QStringLiteral("1. 戴上红蓝眼镜后，注视屏幕中央"), QStringLiteral("2. 随机点图会自动分开"),
                             QStringLiteral("3. 根据提示，努力将物体看成凸出或凹进的形状"),
                             QStringLiteral("4. 按空格键可以重新开始")},
           // Only asked once the game below is made.
           .separationLine =
               [this](double separation) {
                   // Reads the name from the notifier on each call, so the line stays stale until
                   // refreshSeparationLine runs.
                   return QStringLiteral("当前形状：") + game_->shapeNameNotifier().value() +
                          QStringLiteral("  |  当前距离：") + QString::number(separation, 'f', 1);
               },
           .statusBelow = true},
          parent)
{
    game_ = std::make_shared<FrameMergeGame>(this->services(), gameCallbacks(),
                                             filled ? PictureSet::filled : PictureSet::outlines);
    hostGame(game_, *game_, &game_->separationNotifier());
    // A new picture changes the name without changing the separation, so the line is redrawn here.
    connect(&game_->shapeNameNotifier(), &ShapeNameNotifier::changed, this, [this] { refreshSeparationLine(); });

    auto* refresh = new RoundIconButton(RoundIconButton::Icon::refresh, QStringLiteral("重新开始"));
    refresh->setGlyph(kRefreshGlyph, Qt::white);
    connect(refresh, &QToolButton::clicked, this, [this] {
        // Resets whether or not the game has started, then hands the keyboard back so space keeps
        // working.
        game_->resetGame();
        focusGame();
    });
    refreshButton_ = refresh;
    refreshLayer_ = WidgetOnTapExtensions::darkCircleBackground(refresh);
    refreshLayer_->setParent(this);
    // No part of the button layer takes focus, so clicks leave the keys with the game.
    for (QWidget* child : refreshLayer_->findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);
    refreshLayer_->setFocusPolicy(Qt::NoFocus);
    refreshLayer_->show();
    placeRefreshButton();
}

void FrameMergeWidget::placeRefreshButton()
{
    if (!refreshLayer_)
        return;
    // The layer is at least as big as the button itself.
    const QSize size = refreshLayer_->sizeHint().expandedTo(refreshButton_->size());
    // Centred horizontally and 16 px above the bottom: an 800×600 screen with a 64-px layer puts
    // it at (368, 520).
    refreshLayer_->setGeometry((width() - size.width()) / 2, height() - kRefreshBottom - size.height(), size.width(),
                               size.height());
    refreshLayer_->raise();
}

void FrameMergeWidget::resizeEvent(QResizeEvent* event)
{
    FusionGameScreen::resizeEvent(event);
    // The base lays itself out first; the button is then moved and raised over it.
    placeRefreshButton();
}

} // namespace frame_merge
