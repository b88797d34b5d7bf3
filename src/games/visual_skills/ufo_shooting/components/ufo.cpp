/*
 * Moves and draws the flying saucers of the shooting game. A Ufo moves by its velocity each update
 * unless paused and loses one hit point per hit. It accepts shots in a box 1.5 times its size and
 * paints a blue body and dome with its hit points above. The digits come from hpPicture, a cache
 * of pre-rendered images keyed by number and device pixel ratio, so the blur runs once per key.
 */
#include "games/visual_skills/ufo_shooting/components/ufo.h"

#include "common/utils/image_blur.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <map>

namespace ufo_shooting {
namespace {

constexpr QRgb kBlue = 0xFF2196F3;
// The dome's arc: from 3.14 rad sweeping 3.14 rad clockwise on a screen whose y
// points down. Qt counts counter-clockwise in sixteenths of a degree.
constexpr double kArcRadians = 3.14;
// Gives -2879 sixteenths. As both start and span, the arc starts at the left end and sweeps
// clockwise over the top, tracing the upper half of the dome's rect.
int arcSixteenths() { return -qRound(kArcRadians * 180.0 / M_PI * 16.0); }

constexpr int kDigitsPixelSize = 14;
constexpr int kShadowMargin = 6;

// The hit points as white bold digits over their blurred black shadow, made
// once per number and pixel ratio: a saucer is drawn every frame.
struct HpPicture {
    QImage image; // device pixels
    double ratio;
    QSizeF logicalSize;
    double textWidth;
};

const HpPicture& hpPicture(int hp, double ratio)
{
    static std::map<std::pair<int, int>, HpPicture> cache;
    // The ratio is kept to hundredths to make an integer key: 1.25 becomes 125.
    const auto key = std::make_pair(hp, qRound(ratio * 100));
    auto found = cache.find(key);
    if (found != cache.end())
        return found->second;
    QFont font;
    font.setPixelSize(kDigitsPixelSize);
    font.setWeight(QFont::Bold);
    const QFontMetricsF metrics(font);
    const QString text = QString::number(hp);
    const double width = metrics.horizontalAdvance(text);
    // The margin on every side leaves room for the shadow's offset and blur spill.
    const QSizeF logical(width + 2 * kShadowMargin, metrics.height() + 2 * kShadowMargin);
    // The image is made in device pixels so the digits stay sharp on high-density screens.
    const QSize device = (logical * ratio).toSize();

    QImage shadow(device, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        QPainter painter(&shadow);
        painter.scale(ratio, ratio);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // The shadow sits 1 px right of and below the white digits drawn later.
        painter.drawText(QPointF(kShadowMargin + 1, kShadowMargin + 1 + metrics.ascent()), text);
    }
    // A blur radius of 2 as a Gaussian's sigma, the usual half of it.
    QImage image = gaussianBlurred(shadow, 1.0 * ratio);
    {
        QPainter painter(&image);
        painter.scale(ratio, ratio);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QPointF(kShadowMargin, kShadowMargin + metrics.ascent()), text);
    }
    image.setDevicePixelRatio(ratio);
    // Entries stay for the life of the program. std::map keeps references valid through later
    // inserts, so the returned reference stays usable.
    return cache.emplace(key, HpPicture{image, ratio, logical, width}).first->second;
}

} // namespace

Ufo::Ufo(int hp, const pyrix::Vec2& position, const pyrix::Vec2& size, const pyrix::Vec2& velocity)
    : PositionComponent(Options{.position = position, .size = size}), velocity(velocity), hp(hp)
{
}

bool Ufo::hit()
{
    --hp;
    // Hit points go on falling below zero on further hits, and each such hit still returns true.
    return hp <= 0;
}

bool Ufo::containsPoint(const pyrix::Vec2& point) const
{
    const double w = size().x();
    const double h = size().y();
    const double cx = position().x() + w / 2;
    const double cy = position().y() + h / 2;
    // Example: w = 60 gives a box from x - 15 to x + 75, 90 px wide around the centre at x + 30.
    const double left = cx - 0.75 * w;
    const double top = cy - 0.75 * h;
    return point.x() >= left && point.x() < left + 1.5 * w && point.y() >= top && point.y() < top + 1.5 * h;
}

void Ufo::update(double dt)
{
    // Moves by velocity × dt only while not paused. The game sets this flag on each saucer.
    if (!isPaused)
        position().setFrom(position() + velocity * dt);
}

void Ufo::render(QPainter& canvas)
{
    const double w = size().x();
    const double h = size().y();
    canvas.setRenderHint(QPainter::Antialiasing);
    const QPen white(Qt::white, 2);

    // The body spans from 0.4 h to 0.8 h: for h = 60, rows 24 to 48.
    const QRectF body(0, 0.6 * h - 0.2 * h, w, 0.4 * h);
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(QColor::fromRgba(kBlue));
    canvas.drawEllipse(body);
    canvas.setPen(white);
    canvas.setBrush(Qt::NoBrush);
    canvas.drawEllipse(body);

    // The dome's rect spans 0.2 w to 0.8 w and 0.2 h to 0.6 h. Only its upper half is filled and
    // outlined.
    const QRectF dome(0.5 * w - 0.3 * w, 0.4 * h - 0.2 * h, 0.6 * w, 0.4 * h);
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(QColor::fromRgba(kBlue));
    canvas.drawPie(dome, arcSixteenths(), arcSixteenths());
    canvas.setPen(white);
    canvas.setBrush(Qt::NoBrush);
    canvas.drawArc(dome, arcSixteenths(), arcSixteenths());

    // Falls back to a ratio of 1 when the painter has no device.
    const double ratio = canvas.device() ? canvas.device()->devicePixelRatioF() : 1.0;
    const HpPicture& digits = hpPicture(hp, ratio);
    // The digits are centred over the saucer's width, 20 px above its top. The margin is
    // subtracted because the image includes it.
    canvas.drawImage(QPointF((w - digits.textWidth) / 2 - kShadowMargin, -20 - kShadowMargin), digits.image);
}

} // namespace ufo_shooting
