#pragma once

#include "games/kit/game_screen_frame.h"
#include "games/visual_skills/animal_link/animal_link_game.h"

namespace animal_link {

// The screen of "视觉认知 — 连连看": the board over the raster, the help and
// restart buttons, a fixed hint across the top, and the instructions and end
// cards in the overlay slot.
class AnimalLinkWidget : public GameScreenFrame {
    Q_OBJECT
public:
    static const QString kHint;

    explicit AnimalLinkWidget(ScreenServices services = {}, QWidget* parent = nullptr);

    AnimalLinkGame& game() const { return *game_; }
    const QString& messageNotifier() const { return messageNotifier_; }

    void showTutorial();
    void restart();

protected:
    void afterFirstFrame() override { showTutorial(); }

private:
    void handleStateChange(const QString& message);
    void startFromInstructions();

    std::shared_ptr<AnimalLinkGame> game_;
    QString messageNotifier_ = QStringLiteral("准备开始");
    // The game ended on a board without moves, and no new one was dealt since.
    bool ended_ = false;
};

} // namespace animal_link
