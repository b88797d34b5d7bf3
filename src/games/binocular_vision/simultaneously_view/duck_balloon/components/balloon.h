#pragma once

#include "engine/components/position_component.h"
#include "engine/rendering/paint.h"
#include "games/binocular_vision/simultaneously_view/components/picture_sprite.h"

#include <QImage>
#include <QString>

namespace duck_balloon {

// A balloon of the upper half carrying one letter, balloon and letter in the
// same colour: the balloon multiplied, the letter laid out once and drawn
// over the clear inside of the picture. Its position is its centre.
class Balloon : public pyrix::PositionComponent {
public:
    Balloon(const pyrix::Vec2& centre, double side, const QString& letter, bool isRed);

    const QString letter;
    const bool isRed;

    const QImage& letterPicture() const { return letterPicture_; }
    // Where the letter's top-left corner lies in the balloon's box: a little
    // right of the middle, in the upper part, inside the oval.
    QPoint letterCorner() const;
    void render(QPainter& canvas) override;

private:
    pyrix::Paint paint_;
    simultaneously_view::PictureSprite image_;
    QImage letterPicture_;
};

} // namespace duck_balloon
