#pragma once

#include "engine/components/position_component.h"
#include "engine/rendering/paint.h"
#include "games/kit/setting_dialog/sv_bean.h"
#include "games/kit/tinted_pictures.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <memory>
#include <optional>

class QPainter;

// The binocular settings of a game and its flash phase, which flips every half
// second while a flash mode is chosen. Mixed into the game root.
class RedBlueGameMixin {
public:
    // Each game starts with an empty record of its own; games that open the settings
    // dialog replace it with the shared record the dialog returns.
    std::shared_ptr<SVBean> bean = std::make_shared<SVBean>();
    bool flashPhase = true;
    double flashElapsed = 0;
    double flashInterval = 0.5;

    // Called from the game's update. The time past the interval is dropped, so a
    // flip never comes twice in one tick.
    void flash(double dt);
    // The record the settings dialog returned takes the place of the game's own.
    void useSettings(std::shared_ptr<SVBean> settings) { bean = std::move(settings); }

protected:
    ~RedBlueGameMixin() = default;
};

// The eye colours and the paints of a red-blue component. Whatever is drawn
// through a fill paint comes out in the paint's plain colour (a source-in
// filter) and multiplies with what lies under it, so red over blue on the
// magenta background is black; the stroke paints draw normally and keep their
// colour over anything.
class FlashPaints {
public:
    FlashPaints();

    QColor redColor;
    QColor blueColor;
    pyrix::Paint redPaint;
    pyrix::Paint redStrokePaint;
    pyrix::Paint bluePaint;
    pyrix::Paint blueStrokePaint;

    // Draws `picture` through `paint`: fitted into `box` with its aspect kept and
    // centred, in the paint's colour and blending. The tinted copy is made once
    // and kept; the painter's state is left as it was.
    void drawPicture(QPainter& canvas, const QImage& picture, const QRectF& box, const pyrix::Paint& paint);

private:
    TintedPictures tinted_;
};

// Mixed into a position component (through HasGameRef or not):
//   class Cell : public FlashComponentMixin<pyrix::HasGameRef<SchulteGame, pyrix::PositionComponent>> {...};
//   class Tile : public FlashComponentMixin<> {...};
template <typename Base = pyrix::PositionComponent>
class FlashComponentMixin : public Base, public FlashPaints {
public:
    explicit FlashComponentMixin(std::optional<pyrix::Vec2> position = std::nullopt,
                                 std::optional<pyrix::Vec2> size = std::nullopt,
                                 pyrix::Anchor anchor = pyrix::Anchor::topLeft)
        : Base(pyrix::PositionComponent::Options{.position = position, .size = size, .anchor = anchor})
    {
    }
};
