#pragma once

#include "engine/components/mixins/tap_callbacks.h"
#include "engine/components/position_component.h"
#include "games/visual_skills/partial_perception/shape_data.h"

#include <QHash>
#include <QImage>
#include <QPen>
#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace partial_perception {

// The ring and mark drawn where a picture was picked, fading out over 0.5 s
// of drawn frames (0.016 s per frame, whatever the frame rate).
struct SelectionEffect {
    pyrix::Vec2 position;
    bool isCorrect = false;
    double alpha = 1;
    double scale = 1;
    double time = 0;
};

// The pictures of a round: scattered for the sweep, in a 3 × 3 grid for the
// picking. A tap picks the first picture whose centre lies within its size.
class ShapeGridComponent : public pyrix::PositionComponent, public pyrix::TapCallbacks {
public:
    static constexpr double kEffectStep = 0.016;
    static constexpr double kEffectLife = 0.5;
    // The sweep layout draws again while a centre is this close to another; a
    // canvas too small for that gives up after kLayoutAttempts and keeps the last draw.
    static constexpr double kSpreadDistance = 100;
    static constexpr int kLayoutAttempts = 1000;

    // `random` is the game's, and outlives the grid.
    ShapeGridComponent(std::function<void(const ShapeData&)> onShapeSelected, std::mt19937& random,
                       const pyrix::Vec2& position, const pyrix::Vec2& size);

    std::vector<ShapeData> shapes;
    bool isVisible = false;
    QHash<ShapeData, bool> selectionResults;
    std::vector<SelectionEffect> effects;
    bool isLocked = false;
    // The decoded pictures, by asset path.
    QHash<QString, QImage> images;

    // Decodes the ten pictures once; one that cannot be read is not drawn.
    std::optional<QFuture<void>> onLoad() override;
    void generateGrid(const std::vector<ShapeData>& given, bool randomLayout);
    void addSelectionResult(const ShapeData& shape, bool correct);
    bool onTapDown(pyrix::TapDownEvent& event) override;
    void render(QPainter& canvas) override;

    // How a picture is drawn: its own colours, or modulated for a judged pick.
    enum class Tint { none, correct, wrong };
    // The picture of `type` scaled to `side` and tinted, made on first use.
    const QImage* picture(ShapeType type, int side, Tint tint);
    int pictureCount() const { return int(pictures_.size()); }

private:
    void generateRandomLayout();
    void generateGridLayout();
    void drawShape(QPainter& canvas, const ShapeData& shape);
    void drawEffect(QPainter& canvas, SelectionEffect& effect);

    std::function<void(const ShapeData&)> onShapeSelected_;
    std::mt19937& random_;
    struct PictureKey {
        ShapeType type;
        int side;
        Tint tint;
        bool operator==(const PictureKey& other) const = default;
    };
    friend size_t qHash(const PictureKey& key, size_t seed)
    {
        return qHashMulti(seed, int(key.type), key.side, int(key.tint));
    }
    QHash<PictureKey, QImage> pictures_;
    QPen ringPen_;
    QPen markPen_;
};

} // namespace partial_perception
