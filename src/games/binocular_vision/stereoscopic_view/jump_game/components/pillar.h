#pragma once

#include "engine/components/position_component.h"
#include "games/binocular_vision/stereoscopic_view/components/picture_pair.h"
#include "games/binocular_vision/stereoscopic_view/jump_game/components/pillar_type.h"
#include "games/binocular_vision/stereoscopic_view/jump_game/components/wave_strips.h"

#include <QImage>
#include <functional>
#include <memory>

namespace jump_game {

// A lotus leaf or a tree stump standing in the water: a picture pair at its
// type's depth over three black wave lines that both eyes see alike. Its
// position is its bottom-left corner, on the canvas's bottom edge. The game
// tosses the coin for its picture (`lotus`, else the stump).
class Pillar : public pyrix::PositionComponent {
public:
    using Colors = std::function<stereoscopic_view::PairColors()>;

    Pillar(PillarType type, double x, double canvasHeight, double side,
           std::shared_ptr<stereoscopic_view::PicturePairs> pairs, Colors colors,
           std::shared_ptr<WaveStrips> waves, bool lotus);

    const double pillarSize;
    PillarType type;
    double jumpStartX;
    QImage image;
    double wavePhase = 0;

    // Both pictures, decoded once for the run.
    static const QImage& lotusImage();
    static const QImage& treeImage();

    void update(double dt) override;
    void render(QPainter& canvas) override;

private:
    std::shared_ptr<stereoscopic_view::PicturePairs> pairs_;
    Colors colors_;
    std::shared_ptr<WaveStrips> waves_;
};

} // namespace jump_game
