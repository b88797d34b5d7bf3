#pragma once

#include "engine/components/position_component.h"
#include "games/binocular_vision/simultaneously_view/components/picture_sprite.h"

#include <QColor>
#include <QImage>
#include <QString>

namespace save_bee_sv {

class SaveBeeGame;

// A spider carrying a letter, crawling toward the bee and biting it once it
// has reached it. It turns to its heading, its letter with it; spider and
// letter are multiplied in its colour. Its position is its centre.
class Spider : public pyrix::PositionComponent {
public:
    static constexpr double kBiteSeconds = 2;

    Spider(SaveBeeGame& game, const pyrix::Vec2& centre, double side, const QString& letter, bool isRed,
           double speed);

    const QString letter;
    const double speed;
    const bool isRed;
    double biteTimer = 0;
    double heading = 0;
    bool isAttached = false;

    QColor color() const { return QColor::fromRgba(isRed ? 0xFFFF0000 : 0xFF0000FF); }
    // Moves by speed·dt straight toward the point, without a contact test.
    void creepToward(const pyrix::Vec2& point, double dt);

    void update(double dt) override;
    void render(QPainter& canvas) override;

private:
    SaveBeeGame& game_;
    simultaneously_view::PictureSprite image_;
    simultaneously_view::PictureSprite letterImage_;
    // Spider and letter in one picture, shared by every spider of this
    // letter, colour and size.
    const QImage* sprite_ = nullptr;
    // The sprite turned to the heading it was last drawn at: turning every
    // frame would cost a transformed multiply blit per spider. A heading that
    // moved by less than half a degree keeps it.
    QImage turned_;
    double turnedHeading_ = 0;
};

} // namespace save_bee_sv
