#pragma once

#include "games/binocular_vision/stereoscopic_view/components/play_screen.h"
#include "games/binocular_vision/stereoscopic_view/line_things/line_things_game.h"

#include <memory>

class QLabel;

namespace line_things {

// The screen of "找匹配": the level and the help button in the left bar; the
// glasses are asked for whenever a game is started or restarted from the
// instructions.
class LineThingsWidget : public stereoscopic_view::PlayScreen {
    Q_OBJECT
public:
    explicit LineThingsWidget(ScreenServices services = {}, QWidget* parent = nullptr);

    LineThingsGame& game() const { return *game_; }
    QLabel* levelLabel() const { return levelLabel_; }
    int score() const { return score_; }
    const QString& message() const { return message_; }

    void showTutorial();

protected:
    void afterFirstFrame() override { showTutorial(); }

private:

    std::shared_ptr<LineThingsGame> game_;
    QLabel* levelLabel_ = nullptr;
    int score_ = 0;
    QString message_ = stereoscopic_view::kReadyState;
};

} // namespace line_things
