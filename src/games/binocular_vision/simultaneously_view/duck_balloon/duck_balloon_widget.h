#pragma once

#include "games/binocular_vision/simultaneously_view/components/sv_game_screen.h"
#include "games/binocular_vision/simultaneously_view/duck_balloon/duck_balloon_game.h"

#include <memory>
#include <optional>

namespace duck_balloon {

// The screen of "小鸭扑字母": the hint line at the top, over everything, the
// help button, and the level card.
class DuckBalloonWidget : public simultaneously_view::SVGameScreen {
    Q_OBJECT
public:
    struct Options {
        simultaneously_view::ScreenServices services;
        std::optional<quint32> seed;
    };

    explicit DuckBalloonWidget(Options options = {}, QWidget* parent = nullptr);

    DuckBalloonGame& game() const { return *game_; }
    void showTutorial() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void _handleStateChange(const QString& message);
    void showLevelCompleteOverlay();
    void raiseTopLine();

    std::shared_ptr<DuckBalloonGame> game_;
};

} // namespace duck_balloon
