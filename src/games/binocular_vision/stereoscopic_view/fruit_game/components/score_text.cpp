/*
 * Shows a score change as text that rises and fades. update moves it and removes it after one
 * second. render scales the painter's opacity by the remaining time.
 */
#include "games/binocular_vision/stereoscopic_view/fruit_game/components/score_text.h"

#include "engine/text/text_paint.h"

#include <QPainter>

namespace fruit_game {
namespace {

std::shared_ptr<pyrix::TextRenderer> blackBold()
{
    // The style is created once and shared by every score text.
    static const auto paint = std::make_shared<pyrix::TextPaint>(
        pyrix::TextStyle{.color = QColor::fromRgba(0xFF000000), .fontSize = 24, .fontWeight = 700, .fontFamily = std::nullopt});
    return paint;
}

} // namespace

ScoreText::ScoreText(const pyrix::Vec2& position, int change) : TextComponent(label(change), blackBold(), position) {}

QString ScoreText::label(int change)
{
    // Zero and positive changes get a plus sign, so 0 shows as "+0". Negative numbers already
    // carry their minus.
    return change >= 0 ? QStringLiteral("+%1").arg(change) : QString::number(change);
}

void ScoreText::update(double dt)
{
    elapsed += dt;
    if (elapsed >= 1) {
        removeFromParent();
        return;
    }
    position().setY(position().y() - 50 * dt);
}

void ScoreText::render(QPainter& canvas)
{
    // The fade as the painter's opacity: the laid-out text stays as it is.
    const qreal previous = canvas.opacity();
    // At 0.25 s elapsed, the text is drawn at 75 % of the painter's opacity, and the previous
    // opacity is restored afterwards.
    canvas.setOpacity(previous * std::max(0.0, 1 - elapsed));
    TextComponent::render(canvas);
    canvas.setOpacity(previous);
}

} // namespace fruit_game
