#pragma once

#include "engine/components/mixins/keyboard_events.h"
#include "engine/components/mixins/tap_detector.h"
#include "engine/game/pyrix_game.h"
#include "games/binocular_vision/simultaneously_view/components/is_playing_control.h"
#include "games/binocular_vision/simultaneously_view/save_bee_sv/components/bee.h"
#include "games/binocular_vision/simultaneously_view/save_bee_sv/components/spider.h"
#include "games/kit/flash_mixin.h"
#include "games/kit/game_timers.h"
#include "games/kit/screen_services.h"

#include <QImage>
#include <QRectF>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace save_bee_sv {

struct SaveBeeCallbacks {
    std::function<void(const QString& message)> onStateChanged;
};

// One of the four letter buttons at the bottom, as last drawn.
struct LetterButton {
    QRectF rect;
    double radius = 0;
    QString letter;

    bool contains(const QPointF& point) const;
};

// The bee in the centre; a spider with a letter from A to D comes every 2 s
// from an edge and crawls to it. Typing a spider's letter, or tapping its
// button, destroys the oldest spider with that letter; 50 bites lose.
class SaveBeeGame : public pyrix::PyrixGame,
                    public pyrix::KeyboardEvents,
                    public RedBlueGameMixin,
                    public pyrix::TapDetector,
                    public simultaneously_view::IsPlayingControl {
public:
    static constexpr int kFullHealth = 50;
    static constexpr int kSpawnMs = 2000;
    static constexpr double kLockSeconds = 2;

    // From `services` the sound and the seed of the game's random numbers.
    SaveBeeGame(ScreenServices services, SaveBeeCallbacks callbacks);

    QRectF gameArea;
    std::shared_ptr<Bee> bee;
    std::vector<std::shared_ptr<Spider>> spiders;
    int health = kFullHealth;
    bool isBeeRed = true;
    std::vector<LetterButton> letterButtons;
    double buttonLock = 0;

    std::optional<QFuture<void>> onLoad() override;
    void update(double dt) override;
    void render(QPainter& canvas) override;
    QColor backgroundColor() const override { return QColor::fromRgba(0xFFFF00FF); }
    void onTapDown(pyrix::TapDownInfo& info) override;
    bool onKeyEvent(const QKeyEvent& event, const QSet<int>& keysPressed) override;
    void onRemove() override;

    void start() override;
    void restart() override { reset(); start(); }
    void reset();
    void takeDamage();
    void spawnSpider();
    // A tap at a point of the canvas; whether a letter was used.
    bool tapAt(const QPointF& point);
    bool isSpiderTimerRunning() const { return spiderTimer_.isRunning(); }
    GameTimers& timers() { return timers_; }
    // The health bar's fill.
    QRectF healthFill() const;
    // What the spiders play their bites through.
    const ScreenServices& services() const { return services_; }

private:
    void placeBee();
    void removeAllSpiders();
    // Destroys the oldest spider with the letter; whether there was one.
    bool destroyFirst(const QString& letter);
    void drawHealthBar(QPainter& canvas) const;
    void drawBottomButtons(QPainter& canvas);

    ScreenServices services_;
    SaveBeeCallbacks callbacks_;
    std::mt19937 random_;
    GameTimers timers_;
    // Its ticks do not look at isPlaying, and there is no cap on spiders.
    RepeatingTick spiderTimer_{timers_, kSpawnMs, [this] { spawnSpider(); }};
    // The four button labels, laid out once per colour and size.
    struct Labels {
        QRgb color = 0;
        int side = 0;
        std::vector<QImage> pictures;
    } labels_;
};

} // namespace save_bee_sv
