/*
 * Builds the "连连看" screen: it hands its tutorial and hint texts to the shared stereo screen,
 * creates the game with callbacks into this widget, and turns the game's end request into an
 * alert. The callbacks hold only a QPointer, so a report that arrives after the widget is
 * destroyed does nothing.
 */
#include "games/binocular_vision/stereoscopic_view/link_game/link_game_widget.h"

#include "games/kit/alert_card.h"
#include "games/kit/game_dialogs.h"

#include <QLabel>
#include <QPointer>

namespace link_game {
namespace {

stereoscopic_view::StereoGameScreen::Texts texts()
{
    return {.tutorialLines = {QStringLiteral("1. 点击选择一个球"), QStringLiteral("2. 点击相邻的球进行交换"),
                              QStringLiteral("3. 形成3个相同深度的球可以消除"),
                              QStringLiteral("4. 如果没有形成连线，球会自动还原")},
            .hint = QStringLiteral("操作说明：点击相邻的两个球进行交换"),
            .hintTop = 0,
            .hintLeft = 120,
            .hintMargin = 8};
}

} // namespace

LinkGameWidget::LinkGameWidget(ScreenServices services, QWidget* parent)
    : StereoGameScreen(std::move(services), texts(), parent)
{
    // The guard goes null when the widget is destroyed, and each callback checks it before
    // touching the widget.
    QPointer<LinkGameWidget> self(this);
    game_ = std::make_shared<LinkGame>(
        this->services(),
        stereoscopic_view::PlayCallbacks{
            .onStateChange = [self](const QString& text) { if (self) self->handleGameState(text); },
            .onPlayingChange = [self](bool) { if (self) self->update(); }});
    hostGame(game_);
}

void LinkGameWidget::handleGameState(const QString& text)
{
    // A state that carries a notice request yields its text; any other state is only stored.
    const std::optional<QString> notice = requestedNotice(text);
    if (!notice) {
        stateText_ = text;
        return;
    }
    auto* content = screenTextLabel(*notice, 14);
    // The button resets before it starts, so play begins on the fresh board that reset prepares.
    showAlert(this, QStringLiteral("训练结束"), content, QStringLiteral("重新开始"), thenFocus([this] {
                  game_->reset();
                  game_->start();
              }));
}

} // namespace link_game
