#pragma once

#include "engine/components/position_component.h"
#include "engine/rendering/paint.h"

#include <QImage>
#include <QString>
#include <optional>

namespace memory_match {

// One card of the grid: blue when face down, white with its fruit when face
// up, and tinted while a match or a mismatch is shown. A matched card is gone:
// it draws nothing and takes no taps.
class MemoryCard : public pyrix::PositionComponent {
public:
    static constexpr QRgb kBack = 0xFF2196F3;
    static constexpr QRgb kMatchTint = 0xFF4CAF50;
    static constexpr QRgb kMismatchTint = 0xFFF44336;
    static constexpr double kTintOpacity = 0.5;
    static constexpr int kMatchTintMs = 500;
    static constexpr int kMismatchTintMs = 800;
    static constexpr double kCornerRadius = 8;

    // An empty path makes a placeholder card without a picture.
    MemoryCard(const QString& imagePath, const pyrix::Vec2& position, const pyrix::Vec2& size);

    void flip() { isFlipped = !isFlipped; }
    // The card's rectangle, edges included.
    bool containsPoint(const pyrix::Vec2& point) const;
    void markAsMatched();
    // The tints; the game clears them after kMatchTintMs and kMismatchTintMs.
    void showMatchAnimation() { highlight(QColor::fromRgba(kMatchTint)); }
    void showMismatchAnimation() { highlight(QColor::fromRgba(kMismatchTint)); }
    void clearHighlight();

    void render(QPainter& canvas) override;

    const QString imagePath;
    bool isFlipped = false;
    bool isMatched = false;
    pyrix::Paint backPaint;
    pyrix::Paint frontPaint;
    bool isHighlighted = false;
    std::optional<QColor> highlightColor;
    double highlightOpacity = 0;
    // The decoded picture; null for a placeholder and for a picture that failed.
    QImage image;

private:
    void highlight(const QColor& color);
    void loadImage();
    void fitPicture();

    // The picture at the size it is drawn, made once per card size.
    QImage drawn_;
};

} // namespace memory_match
