/*
 * Builds and draws the spiders that crawl toward the bee. Each spider picture and its letter are
 * composed once per letter, colour and size into a cached image shared by the spiders. render
 * turns that image to the heading only when the heading has moved, and multiplies it onto the
 * canvas. update moves the spider toward the bee until they touch, then bites the game every
 * kBiteSeconds while it is playing.
 */
#include "games/binocular_vision/simultaneously_view/save_bee_sv/components/spider.h"

#include "engine/rendering/color_filter.h"
#include "game_audio/game_sound_interface.h"
#include "engine/rendering/paint.h"
#include "games/binocular_vision/simultaneously_view/save_bee_sv/save_bee_game.h"

#include <QHash>
#include <QPainter>
#include <QTransform>
#include <cmath>
#include <numbers>

namespace save_bee_sv {
namespace {
// The letter's side as a share of the spider's side: a 40-pixel spider carries a 16-pixel letter,
// placed from 12 to 28.
constexpr double kLetterShare = 0.4;
constexpr double kTurnTolerance = std::numbers::pi / 360;

// Cache key: a composed image depends only on the letter, the exact colour and the integer side.
struct SpriteKey {
    QString letter;
    QRgb color;
    int side;
    bool operator==(const SpriteKey&) const = default;
};
size_t qHash(const SpriteKey& key, size_t seed) { return qHashMulti(seed, key.letter, key.color, key.side); }

// The spider fitted into the box and the letter stretched over the centred
// square, both in the colour, on one clear picture. Spider and letter do not
// overlap, so multiplying the whole picture once is multiplying each.
const QImage& spiderSprite(const simultaneously_view::PictureSprite& spider,
                           const simultaneously_view::PictureSprite& letter, const QString& name, const QColor& color,
                           int side)
{
    // Function-local and never cleared: every sprite made here lasts for the rest of the program,
    // and all spiders with an equal key use one image.
    static QHash<SpriteKey, QImage> sprites;
    const SpriteKey key{name, color.rgba(), side};
    auto found = sprites.find(key);
    if (found != sprites.end())
        return *found;
    QImage sprite(side, side, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    {
        QPainter painter(&sprite);
        pyrix::Paint paint(color);
        paint.setColorFilter(pyrix::ColorFilter::sourceIn(color));
        const QRectF box(0, 0, side, side);
        spider.draw(painter, box, paint, simultaneously_view::PictureFit::contain);
        const double l = kLetterShare * side;
        letter.draw(painter, QRectF(box.center() - QPointF(l / 2, l / 2), QSizeF(l, l)), paint,
                    simultaneously_view::PictureFit::stretch);
    }
    return *sprites.insert(key, std::move(sprite));
}

QString letterPath(const QString& letter)
{
    return QStringLiteral("assets/res/img_%1.png").arg(letter.toLower());
}
} // namespace

Spider::Spider(SaveBeeGame& game, const pyrix::Vec2& centre, double side, const QString& letter, bool isRed,
               double speed)
    : PositionComponent(
          Options{.position = centre, .size = pyrix::Vec2(side, side), .anchor = pyrix::Anchor::center}),
      letter(letter), speed(speed), isRed(isRed), game_(game),
      image_(QStringLiteral("assets/res/img_spider.png"), QStringLiteral("图片加载失败: ")),
      letterImage_(letterPath(letter), QStringLiteral("图片加载失败: "))
{
    // If either picture failed to load, sprite_ stays null and render draws nothing; the side is
    // rounded and kept at 1 pixel or more.
    if (image_.isLoaded() && letterImage_.isLoaded())
        sprite_ = &spiderSprite(image_, letterImage_, letter, color(), std::max(1, int(std::lround(side))));
}

void Spider::update(double dt)
{
    if (!game_.isPlaying)
        return;
    if (isAttached) {
        biteTimer += dt;
        // Bites once every kBiteSeconds of attached time; the timer restarts at zero, dropping any
        // remainder.
        if (biteTimer >= kBiteSeconds) {
            biteTimer = 0;
            game_.takeDamage();
            game_.services().soundService().playDamageSound();
        }
        return;
    }
    const pyrix::Vec2 d = pyrix::Vec2(game_.bee->position()) - pyrix::Vec2(position());
    const double distance = d.length();
    // Contact comes when the centres are within the sum of both half widths: a spider 32 wide and
    // a bee 40 wide touch at 36. From then on the spider stays attached and no longer moves in
    // this method.
    if (distance > (size().x() + game_.bee->size().x()) / 2) {
        setPosition(pyrix::Vec2(position()) + d / distance * (speed * dt));
        // The heading is the direction to the bee in radians, with y pointing down the canvas.
        heading = std::atan2(d.y(), d.x());
    } else {
        isAttached = true;
    }
}

void Spider::creepToward(const pyrix::Vec2& point, double dt)
{
    const pyrix::Vec2 d = point - pyrix::Vec2(position());
    const double distance = d.length();
    // The check keeps a spider that sits exactly on the point from dividing by zero.
    if (distance > 0)
        setPosition(pyrix::Vec2(position()) + d / distance * (speed * dt));
}

void Spider::render(QPainter& canvas)
{
    if (!sprite_)
        return;
    // Turned again on the first draw and whenever the heading has moved by more than
    // kTurnTolerance.
    if (turned_.isNull() || std::abs(heading - turnedHeading_) > kTurnTolerance) {
        turnedHeading_ = heading;
        QTransform turn;
        turn.rotateRadians(heading - std::numbers::pi / 2);
        turned_ = sprite_->transformed(turn, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // The turned picture's bounding square is centred on the spider's centre.
    const QPointF corner(size().x() / 2 - turned_.width() / 2.0, size().y() / 2 - turned_.height() / 2.0);
    // The painter's mode is restored, so later components draw with their own mode.
    const QPainter::CompositionMode mode = canvas.compositionMode();
    canvas.setCompositionMode(QPainter::CompositionMode_Multiply);
    canvas.drawImage(corner, turned_);
    canvas.setCompositionMode(mode);
}

} // namespace save_bee_sv
