#include "games/binocular_vision/simultaneously_view/animal_frame/components/escape_text_effect.h"

#include "engine/text/text_painter.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace animal_frame {
namespace {
const QString kText = QStringLiteral("呀，差一点！");
constexpr double kRise = 100 / EscapeTextEffect::kDuration;
constexpr double kLargestScale = 1.2;

// Laying the text out and drawing its glyphs afresh at every scale of the
// animation costs milliseconds a frame, so it is drawn once, at its largest,
// and every frame blits it scaled down.
const QImage& textPicture()
{
    static const QImage picture = [] {
        const pyrix::TextStyle style{.color = Qt::black, .fontSize = 20, .fontWeight = 700};
        const pyrix::TextPainter laidOut(kText, style);
        QImage image(int(std::ceil(laidOut.width() * kLargestScale)) + 2,
                     int(std::ceil(laidOut.height() * kLargestScale)) + 2,
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(image.width() / 2.0, image.height() / 2.0);
        painter.scale(kLargestScale, kLargestScale);
        laidOut.paint(painter, {-laidOut.width() / 2, -laidOut.height() / 2});
        return image;
    }();
    return picture;
}
} // namespace

EscapeTextEffect::EscapeTextEffect(const pyrix::Vec2& position)
    : pyrix::PositionComponent(Options{.position = position, .anchor = pyrix::Anchor::center})
{
}

void EscapeTextEffect::update(double dt)
{
    elapsed += dt;
    const double p = std::clamp(elapsed / kDuration, 0.0, 1.0);
    textScale = p < 0.3 ? p / 0.3 * 1.2 : 1.2 - (p - 0.3) / 0.7 * 0.2;
    position().setY(position().y() - dt * kRise);
    textOpacity = 1 - p;
    if (p >= 1)
        removeFromParent();
}

void EscapeTextEffect::render(QPainter& canvas)
{
    // The local origin is the component's position: it has no size.
    if (textScale <= 0)
        return;
    const QImage& picture = textPicture();
    const double k = textScale / kLargestScale;
    const QSizeF drawn(picture.width() * k, picture.height() * k);
    const double previousOpacity = canvas.opacity();
    canvas.setOpacity(previousOpacity * textOpacity);
    canvas.setRenderHint(QPainter::SmoothPixmapTransform);
    canvas.drawImage(QRectF(QPointF(-drawn.width() / 2, -drawn.height() / 2), drawn), picture);
    canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
    canvas.setOpacity(previousOpacity);
}

} // namespace animal_frame
