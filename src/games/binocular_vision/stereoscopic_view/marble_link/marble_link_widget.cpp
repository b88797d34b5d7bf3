/*
 * Builds the "连棋" screen: its tutorial and hint texts, the game with callbacks that store the
 * score and state or repaint, and the result card when the game asks for its notice. The callbacks
 * hold a QPointer, so reports after the widget is destroyed do nothing.
 */
#include "games/binocular_vision/stereoscopic_view/marble_link/marble_link_widget.h"

#include "games/kit/game_dialogs.h"

#include <QPointer>

namespace marble_link {
namespace {

stereoscopic_view::StereoGameScreen::Texts texts()
{
    return {.tutorialLines = {QStringLiteral("1. 点击选择一个珠子"), QStringLiteral("2. 点击空位置移动珠子"),
                              QStringLiteral("3. 形成横向或竖向5个相同深度的珠子可以消除"),
                              QStringLiteral("4. 每次移动后会添加新的珠子"), QStringLiteral("5. 棋盘填满时训练结束")},
            .hint = QStringLiteral("操作说明：点击选择珠子，再点击空位置移动"),
            .hintTop = 0,
            .hintLeft = 120,
            .hintMargin = 8};
}

} // namespace

MarbleLinkWidget::MarbleLinkWidget(ScreenServices services, QWidget* parent)
    : StereoGameScreen(std::move(services), texts(), parent)
{
    QPointer<MarbleLinkWidget> self(this);
    game_ = std::make_shared<MarbleLinkGame>(
        this->services(),
        stereoscopic_view::PlayCallbacks{
            .onScoreChange = [self](int score) { if (self) self->scoreValue_ = score; },
            .onStateChange = [self](const QString& text) { if (self) self->handleGameState(text); },
            .onPlayingChange = [self](bool) { if (self) self->update(); }});
    hostGame(game_);
}

void MarbleLinkWidget::handleGameState(const QString& text)
{
    // Any state that is not a notice request is stored and nothing else happens.
    if (!requestedNotice(text)) {
        stateText_ = text;
        return;
    }
    // The game's own text (with the score) is not shown. A new board, started.
    showResultCard({.title = QStringLiteral("结果"),
                    .message = QStringLiteral("棋盘被占满了，本局结束"),
                    .nextRound = [game = std::weak_ptr<MarbleLinkGame>(game_)] {
                        if (auto alive = game.lock())
                            alive->reset();
                    },
                    .button = QStringLiteral("再来一局"),
                    .buttonStarts = true});
}

} // namespace marble_link
