#pragma once

#include "engine/components/mixins/tap_detector.h"
#include "engine/game/pyrix_game.h"
#include "games/binocular_vision/simultaneously_view/components/is_playing_control.h"
#include "games/binocular_vision/simultaneously_view/duck_balloon/components/balloon.h"
#include "games/binocular_vision/simultaneously_view/duck_balloon/components/duck.h"
#include "games/kit/game_timers.h"
#include "games/kit/screen_services.h"

#include <QImage>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace duck_balloon {

struct DuckBalloonCallbacks {
    std::function<void(const QString& message)> onStateChanged;
};

// A row of letters at the bottom and a balloon for each in the upper half:
// the patient taps the balloons in the row's order and the duck flies to
// each; a right letter bursts its balloon. Four letters at first, one more
// every second level, at most eight.
class DuckBalloonGame : public pyrix::PyrixGame,
                        public pyrix::TapDetector,
                        public simultaneously_view::IsPlayingControl {
public:
    static constexpr int kMinLetters = 4;
    static constexpr int kMaxLetters = 8;
    static constexpr int kPlaceDraws = 100;

    // From `services` the sound and the seed of the game's random numbers.
    DuckBalloonGame(ScreenServices services, DuckBalloonCallbacks callbacks);

    bool isRedSequence = true;
    std::shared_ptr<Duck> duck;
    std::vector<std::shared_ptr<Balloon>> balloons;
    QStringList currentLetters;
    int currentIndex = 0;
    int completedLevels = 0;

    std::optional<QFuture<void>> onLoad() override;
    void render(QPainter& canvas) override;
    QColor backgroundColor() const override { return QColor::fromRgba(0xFFFF00FF); }
    void onTapDown(pyrix::TapDownInfo& info) override;
    void onRemove() override;

    // Deals a new row and its balloons and plays them.
    void start() override;
    // A new deal, the same as start().
    void restart() override { start(); }
    void nextLevel();

    // The length of the row after that many completed levels.
    static int letterCount(int completedLevels);
    // Where letter i of the row is written, for a row of n letters.
    QPointF rowLetterCorner(int i, int n) const;
    GameTimers& timers() { return timers_; }

private:
    void generateNewLetterSequence();
    void createBalloons();
    void checkBalloon(const std::shared_ptr<Balloon>& balloon);
    void levelComplete();
    void drawLetterSequence(QPainter& canvas);

    // The row is drawn into a picture when it changes and blitted every frame.
    struct RowKey {
        QStringList letters;
        int reached = -1;
        bool red = true;
        QSize canvas;
        bool operator==(const RowKey&) const = default;
    };
    QImage row_;
    RowKey rowKey_;

    ScreenServices services_;
    DuckBalloonCallbacks callbacks_;
    std::mt19937 random_;
    GameTimers timers_;
};

} // namespace duck_balloon
