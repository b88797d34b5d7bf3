#include "games/binocular_vision/stereoscopic_view/jump_game/components/wave_strips.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

namespace jump_game {
namespace {

// Room above and below a line's middle: the amplitude, half the stroke, a pixel.
constexpr double kReach = 10 + 1 + 1;
// Room left of the drawn part, for the stroke's end.
constexpr double kLead = 2;
constexpr double kPeriod = 40;

double middleOf(double side, int line) { return side - 4 * line; }

} // namespace

void WaveStrips::make(double side, qreal ratio)
{
    side_ = side;
    ratio_ = ratio;
    static const std::array<QColor, 3> colors{QColor(0, 0, 0, 128), QColor(0, 0, 0, 115), QColor(0, 0, 0, 102)};
    const double width = 3 * side + kPeriod + 2 * kLead + 2;
    for (int line = 0; line < 3; ++line) {
        for (int quarter = 0; quarter < 4; ++quarter) {
            QImage strip(int(std::ceil(width * ratio)), int(std::ceil(2 * kReach * ratio)),
                         QImage::Format_ARGB32_Premultiplied);
            strip.setDevicePixelRatio(ratio);
            strip.fill(Qt::transparent);
            // Strip x = u + side + kLead for the curve's u, from −side − kLead on.
            QPolygonF points;
            for (double u = -side - kLead; u <= 2 * side + kPeriod + kLead + 2; u += 2) {
                const double y = 10 * std::sin(2 * M_PI * (quarter / 4.0 + u + kPeriod * line / 3) / kPeriod);
                points << QPointF(u + side + kLead, kReach + y);
            }
            QPainter painter(&strip);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(colors[size_t(line)], 2));
            painter.drawPolyline(points);
            painter.end();
            strips_[size_t(line)][size_t(quarter)] = std::move(strip);
        }
    }
}

void WaveStrips::draw(QPainter& canvas, double side, double phase)
{
    const qreal ratio = canvas.device() ? canvas.device()->devicePixelRatioF() : 1.0;
    if (side != side_ || ratio != ratio_)
        make(side, ratio);
    const double quarters = std::round(phase * 4);
    const double whole = std::floor(quarters / 4);
    const int quarter = int(quarters - whole * 4);
    for (int line = 0; line < 3; ++line) {
        const QImage& strip = strips_[size_t(line)][size_t(quarter)];
        // x of the pillar shows the curve at u = x + whole.
        const QRectF source((whole + kLead) * ratio, 0, 3 * side * ratio, strip.height());
        canvas.drawImage(QRectF(-side, middleOf(side, line) - kReach, 3 * side, 2 * kReach), strip, source);
    }
}

} // namespace jump_game
