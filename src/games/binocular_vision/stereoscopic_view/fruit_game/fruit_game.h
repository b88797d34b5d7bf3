#pragma once

#include "engine/components/mixins/drag_callbacks.h"
#include "engine/game/pyrix_game.h"
#include "games/binocular_vision/stereoscopic_view/components/pausable_round_control.h"
#include "games/binocular_vision/stereoscopic_view/components/picture_pair.h"
#include "games/binocular_vision/stereoscopic_view/components/play_callbacks.h"
#include "games/binocular_vision/stereoscopic_view/fruit_game/components/basket.h"
#include "games/binocular_vision/stereoscopic_view/fruit_game/components/fruit.h"
#include "games/kit/screen_services.h"

#include <QImage>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace fruit_game {

// "捡水果": fruits at three depths over a dotted magenta field, three baskets at
// the depths along the bottom. A fruit dragged into the basket of its own depth
// scores 10 the moment its centre enters it, before it is let go; a wrong
// basket costs 5 and sends it home. New fruits come every 3 s up to a limit
// set by the field's area; a game is 3600 s of play.
class FruitGame : public pyrix::PyrixGame, public pyrix::DragCallbacks, public stereoscopic_view::PausableRoundControl {
public:
    static constexpr double kPlaySeconds = 3600;
    static constexpr double kSpawnSeconds = 3;
    // The field area one fruit needs: 3200·π.
    static constexpr double kAreaPerFruit = 10053.096491487338;
    static constexpr int kMostFruits = 10;

    FruitGame(ScreenServices services, stereoscopic_view::PlayCallbacks callbacks);

    std::vector<std::shared_ptr<Basket>> baskets; // close, middle, distant
    std::vector<std::shared_ptr<Fruit>> fruits;   // in order of creation
    int score = 0;
    double spawnTimer = 0;
    double elapsedTime = 0;

    QColor backgroundColor() const override { return QColor::fromRgba(0xFFFF00FF); }
    std::optional<QFuture<void>> onLoad() override;
    void update(double dt) override;
    void render(QPainter& canvas) override;

    // The fruits on the field stay.
    void start() override;
    void reset();
    void endGame();
    // A new field, played from its start.
    void restart() override;

    // The most fruits the field holds at the present size (0 or less: none).
    int fruitLimit();
    void spawnFruit(std::optional<StereoDepth> forcedDepth = std::nullopt);
    void handleFruitInBasket(const std::shared_ptr<Fruit>& fruit, const std::shared_ptr<Basket>& basket);

private:
    void setupBaskets();
    void generateInitialFruits();
    void clearFruits();
    void judgeBaskets();
    void addScoreText(const Fruit& fruit, int change);

    ScreenServices services_;
    stereoscopic_view::PlayCallbacks callbacks_;
    std::mt19937 random_;
    std::shared_ptr<stereoscopic_view::PicturePairs> pairs_;
    // The dotted field, drawn once per canvas size.
    QImage dots_;
};

} // namespace fruit_game
