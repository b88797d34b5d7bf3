// Pictures of the shell: the page background and the three category covers.
#include "asset_registry.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace {

// Cleared to transparent because a new QImage's pixels are uninitialized.
QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A calm sky over rolling hills with a few soft light spots.
QImage pageBackground()
{
    const int w = 1366, h = 768;
    QImage image = canvas(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(0x8E, 0xC5, 0xFC));
    sky.setColorAt(0.6, QColor(0xE0, 0xF2, 0xFE));
    sky.setColorAt(1.0, QColor(0xF7, 0xFB, 0xE8));
    p.fillRect(image.rect(), sky);

    // A fixed seed gives the same glow spots on every run, so the generated file only changes when
    // this code does.
    QRandomGenerator rng(20261215);
    for (int i = 0; i < 18; ++i) {
        // Centres stay in the top two thirds, y from 0 to 511 for h = 768, and radii run from 30
        // to 119.
        const QPointF c(rng.bounded(w), rng.bounded(h * 2 / 3));
        const double r = 30 + rng.bounded(90);
        QRadialGradient glow(c, r);
        glow.setColorAt(0, QColor(255, 255, 255, 90));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, r, r);
    }

    const QColor hills[] = {QColor(0xB7, 0xE4, 0xA8), QColor(0x8F, 0xD1, 0x86), QColor(0x6A, 0xB8, 0x6E)};
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath path;
        // Bases lie at 0.62, 0.72 and 0.82 of the height (about 476, 553 and 630 px); each later,
        // darker layer is lower and covers the one before.
        const double base = h * (0.62 + 0.1 * layer);
        path.moveTo(0, h);
        path.lineTo(0, base);
        // The width is no multiple of the step: the last point is the right edge
        // itself, or the hill would slope down to the corner before it.
        for (int x = 0;; x = std::min(x + 8, w)) {
            // Two sines of different periods, together up to 58 px from the base; for layer 1 at x
            // = 0 this gives 552.96 − 39.67 − 15.15 ≈ 498.1.
            const double y = base - 40 * std::sin(x / (260.0 + 70 * layer) + layer * 1.7)
                             - 18 * std::sin(x / 97.0 + layer);
            path.lineTo(x, y);
            if (x == w)
                break;
        }
        // Closing through both bottom corners makes the fill reach the bottom edge under the whole
        // hill line.
        path.lineTo(w, h);
        path.closeSubpath();
        p.fillPath(path, hills[layer]);
    }
    return image;
}

QImage coverBase(const QColor& top, const QColor& bottom)
{
    QImage image = canvas(600, 300);
    QPainter p(&image);
    QLinearGradient g(0, 0, 600, 300);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(image.rect(), g);
    return image;
}

// Fine stimulation: a round square-wave grating with a bright target.
QImage coverFineStimulation()
{
    QImage image = coverBase(QColor(0xFF, 0xB3, 0x47), QColor(0xFF, 0x6F, 0x3C));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath disc;
    disc.addEllipse(QPointF(300, 150), 120, 120);
    // The clip keeps the stripes inside the radius-120 disc.
    p.setClipPath(disc);
    // Ten 24 px periods of 12 px black and 12 px white span x 180–420, the disc's full width.
    for (int x = 180; x < 420; x += 24) {
        p.fillRect(QRectF(x, 30, 12, 240), Qt::black);
        p.fillRect(QRectF(x + 12, 30, 12, 240), Qt::white);
    }
    // Clipping is turned off first, or the part of the ring outside radius 120 would be cut away.
    p.setClipping(false);
    p.setPen(QPen(Qt::white, 8));
    p.setBrush(Qt::NoBrush);
    // An 8 px pen at radius 124 covers 120–128, hiding the clipped stripe ends.
    p.drawEllipse(QPointF(300, 150), 124, 124);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xE0, 0x3A));
    p.drawEllipse(QPointF(300, 150), 22, 22);
    return image;
}

// Binocular vision: a red and a blue disc overlapping in black, as through the glasses.
QImage coverBinocular()
{
    QImage image = coverBase(QColor(0xF3, 0xE5, 0xF5), QColor(0xCE, 0x93, 0xD8));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0x00, 0x00));
    p.drawEllipse(QPointF(250, 150), 95, 95);
    // Multiply: where the blue disc covers the red one, red times blue leaves black.
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.setBrush(QColor(0x00, 0x00, 0xFF));
    p.drawEllipse(QPointF(350, 150), 95, 95);
    // Normal blending is restored before the white line, which under Multiply would leave the
    // colours below it unchanged.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(QPen(Qt::white, 10, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(270, 150), QPointF(330, 150));
    return image;
}

// Visual skills: an eye looking at a target of rings.
QImage coverVisualSkills()
{
    QImage image = coverBase(QColor(0xA5, 0xD6, 0xA7), QColor(0x26, 0xA6, 0x9A));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath eye;
    eye.moveTo(90, 150);
    eye.quadTo(220, 40, 350, 150);
    eye.quadTo(220, 260, 90, 150);
    p.fillPath(eye, Qt::white);
    p.setPen(QPen(QColor(0x1B, 0x5E, 0x20), 8));
    p.drawPath(eye);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x15, 0x65, 0xC0));
    p.drawEllipse(QPointF(220, 150), 48, 48);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(220, 150), 20, 20);
    const QColor rings[] = {Qt::white, QColor(0xE5, 0x39, 0x35)};
    // Radii 80, 60, 40 and 20, each drawn over the larger one, alternating white and red.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(rings[i % 2]);
        p.drawEllipse(QPointF(470, 150), 80 - 20 * i, 80 - 20 * i);
    }
    return image;
}

void generateShellAssets(AssetSink& sink)
{
    // Only the background sets a quality; the covers take writeImage's default.
    sink.writeImage(QStringLiteral("assets/img_bg.webp"), pageBackground(), 85);
    sink.writeImage(QStringLiteral("assets/cover_ste.webp"), coverFineStimulation());
    sink.writeImage(QStringLiteral("assets/cover_sv.webp"), coverBinocular());
    sink.writeImage(QStringLiteral("assets/cover_mfbf.webp"), coverVisualSkills());
}

} // namespace

ZEVU_ASSET_FAMILY("shell", generateShellAssets);
