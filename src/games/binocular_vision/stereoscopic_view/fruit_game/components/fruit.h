#pragma once

#include "engine/components/mixins/drag_callbacks.h"
#include "engine/components/position_component.h"
#include "games/binocular_vision/stereoscopic_view/components/picture_pair.h"
#include "games/binocular_vision/stereoscopic_view/fruit_game/components/stereo_depth.h"

#include <QImage>
#include <memory>
#include <optional>

namespace fruit_game {

// A fruit on the field, a red-first picture pair at its depth. The pointer
// drags it by the point it was gripped at; let go (or cut off by a wrong
// basket), it flies straight home to where it was created at 1500 px/s.
class Fruit : public pyrix::PositionComponent, public pyrix::DragCallbacks {
public:
    static constexpr double kSide = 80;
    static constexpr double kReturnSpeed = 1500;

    Fruit(FruitType type, StereoDepth depth, const pyrix::Vec2& position,
          std::shared_ptr<stereoscopic_view::PicturePairs> pairs);

    FruitType type;
    StereoDepth depth;
    bool isDragging = false;
    std::optional<pyrix::Vec2> dragOffset;
    QImage image;
    const pyrix::Vec2 originalPosition;
    bool isReturning = false;

    // Lets go: the fruit flies home and the pointer no longer moves it.
    void sendHome();

    bool onDragStart(pyrix::DragStartEvent& event) override;
    bool onDragUpdate(pyrix::DragUpdateEvent& event) override;
    bool onDragEnd(pyrix::DragEndEvent& event) override;
    void update(double dt) override;
    void render(QPainter& canvas) override;

private:
    std::shared_ptr<stereoscopic_view::PicturePairs> pairs_;
};

} // namespace fruit_game
