#pragma once

// What the screen should show, worked out from the patterns' definitions alone
// (a texture of side 1.5·M drawn centred and turned, discs stacked largest
// first, a pie-sector board recorded at twice its size), independently of how
// the renders draw them. Each answer says whether the point lies too close to
// an edge of the pattern for its colour to be certain.

#include <QPointF>
#include <QRgb>
#include <QSize>
#include <QString>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace rastertest {

using Lists = std::vector<std::vector<QRgb>>;

struct Expected {
    std::optional<QRgb> color; // nothing: the render draws nothing there
    bool nearEdge = false;
};

inline double pmod(double v, double m)
{
    const double r = std::fmod(v, m);
    return r < 0 ? r + m : r;
}

// Distance from v to the nearest multiple of step.
inline double offGrid(double v, double step)
{
    const double r = pmod(v, step);
    return std::min(r, step - r);
}

constexpr double kMargin = 1.5;

struct Model {
    QString kind; // sin, chess, circle, polar, full
    int direction; // RasterDirection index
    Lists lists;
    QSize size;
    double t; // ms
    QSize canvas = {}; // the game's canvas, when it is not yet the render's size

    double m() const { return std::max(size.width(), size.height()); }

    Expected at(QPointF p) const
    {
        if (kind == QLatin1String("full")) {
            const auto& colors = lists.front();
            return {colors[size_t(int(std::floor(pmod(t, 2000) / 500.0)) % int(colors.size()))]};
        }
        const QSize game = canvas.isValid() ? canvas : size;
        const QPointF c(game.width() / 2.0, game.height() / 2.0);
        if (kind == QLatin1String("circle"))
            return circle(p - c);
        if (kind == QLatin1String("polar"))
            return polar(p - c);
        return texture(p - c);
    }

    // Sin and Chess: a square texture centred on the viewport, turned, shifted.
    Expected texture(QPointF d) const
    {
        const bool sin = kind == QLatin1String("sin");
        const double cell = std::floor(m() / 40);
        const double side = std::floor(1.5 * m());
        double offX = 0, turn = 0;
        const bool moving = direction <= 3, rotating = direction == 4 || direction == 5;
        if (moving)
            offX = sin ? -(pmod(t, 1000) / 1000) * 2 * cell : -(pmod(t, 2000) / 1000) * 2 * cell;
        else if (!rotating)
            offX = std::floor(pmod(t, 2000) / 500) * cell;
        const double angle = pmod(t, 10000) / 10000 * 2 * std::numbers::pi;
        if (sin && direction == 7)
            turn = std::numbers::pi / 2;
        if (direction == 5)
            turn += angle;
        else if (direction == 4)
            turn -= angle;
        else if (direction == 1)
            turn += std::numbers::pi;
        else if (direction == 2)
            turn += std::numbers::pi / 2;
        else if (direction == 3)
            turn -= std::numbers::pi / 2;
        // Undo the turn: the point in the texture's own frame.
        const double u = d.x() * std::cos(turn) + d.y() * std::sin(turn);
        const double v = -d.x() * std::sin(turn) + d.y() * std::cos(turn);
        const double tx = u + side / 2 - (rotating ? 0 : offX);
        const double ty = v + side / 2;
        if (tx < 0 || ty < 0 || tx >= side || ty >= side)
            return {std::nullopt, tx > -kMargin && tx < side + kMargin && ty > -kMargin && ty < side + kMargin};
        const bool border = tx < kMargin || ty < kMargin || side - tx < kMargin || side - ty < kMargin;
        if (sin) {
            int list = 0;
            if (direction >= 6)
                list = int(std::floor(pmod(t, 2000) / 500)) % int(lists.size());
            const auto& colors = lists[size_t(list)];
            const int i = int(std::floor(tx / cell));
            return {colors[size_t(i % int(colors.size()))], border || offGrid(tx, cell) < kMargin};
        }
        const int r = int(std::floor(ty / cell)), col = int(std::floor(tx / cell));
        return {lists.front()[size_t((r + col) % 2)],
                border || offGrid(tx, cell) < kMargin || offGrid(ty, cell) < kMargin};
    }

    Expected circle(QPointF d) const
    {
        const auto& colors = lists.front();
        const int n = int(colors.size());
        const double maxR = 0.8 * m();
        double s = 40 * (pmod(t, 2000) / 1000);
        if (direction == 4)
            s = -s;
        const double dist = std::hypot(d.x(), d.y());
        std::optional<QRgb> shown;
        bool near = false;
        // The last disc drawn that still covers the point is the smallest one.
        for (int i = int(std::ceil(maxR / 40)) - 1; i >= -1; --i) {
            const double r = 40 * i + s;
            if (r < 0 || r > maxR)
                continue;
            if (std::abs(dist - r) < kMargin)
                near = true;
            if (dist <= r)
                shown = colors[size_t(((i % n) + n) % n)];
        }
        return {shown, near};
    }

    Expected polar(QPointF d) const
    {
        std::vector<QRgb> colors = lists.front();
        if (colors.size() != 2)
            colors = {0xFF000000, 0xFFFFFFFF};
        // The texture: radius 1.2·M, rings 0.1·M, drawn at half size and turned.
        const double radius = 1.2 * m() / 2, ring = 0.1 * m() / 2;
        const double turn = std::floor(pmod(t, 2000) / 500) * 2 * std::numbers::pi / 40;
        const double u = d.x() * std::cos(turn) + d.y() * std::sin(turn);
        const double v = -d.x() * std::sin(turn) + d.y() * std::cos(turn);
        const double dist = std::hypot(u, v);
        if (dist > radius)
            return {std::nullopt, dist - radius < kMargin};
        double degrees = std::atan2(v, u) * 180 / std::numbers::pi;
        if (degrees < 0)
            degrees += 360;
        bool near = false;
        int ringIndex = 0;
        double rho = radius;
        for (int k = 0; rho > 1e-9; ++k, rho -= ring) {
            if (std::abs(dist - rho) < kMargin)
                near = true;
            if (dist <= rho)
                ringIndex = k;
        }
        // Ring k's 10° sectors start at 10·(k + 1) degrees, colour 0 first.
        const double into = degrees - 10.0 * (ringIndex + 1);
        const int sector = int(std::floor(into / 10));
        if (offGrid(into, 10) * std::numbers::pi / 180 * dist < kMargin)
            near = true;
        return {colors[size_t(((sector % 2) + 2) % 2)], near || dist < 3};
    }
};

} // namespace rastertest
