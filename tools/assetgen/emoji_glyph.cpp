/*
 * Draws a string in the colour emoji font, centred on a transparent square, and returns a null
 * image with a stderr message when the font is not installed or the drawing left every pixel
 * clear. coveredBox scans each pixel's alpha for the tightest rectangle around the covered ones.
 * emojiGlyph uses that rectangle only to test whether anything was drawn.
 */
#include "emoji_glyph.h"

#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <cstdio>

namespace {
const QString kEmojiFamily = QStringLiteral("Noto Color Emoji");
}

QRect coveredBox(const QImage& image)
{
    // The box starts inverted so that the first covered pixel sets all four edges; right staying
    // at -1 means no pixel was covered.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // The corner-point QRect is inclusive, so one covered pixel at (3, 5) gives a 1 × 1 box. A
    // fully clear image gives a null box.
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage emojiGlyph(const QString& name, const QString& text, int pixelSize, int canvasSide)
{
    if (!QFontDatabase::families().contains(kEmojiFamily)) {
        std::fprintf(stderr, "assetgen: the font \"%s\" is not installed\n", qPrintable(kEmojiFamily));
        return {};
    }
    QImage canvas(canvasSide, canvasSide, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        QFont font(kEmojiFamily);
        font.setPixelSize(pixelSize);
        painter.setFont(font);
        painter.drawText(canvas.rect(), Qt::AlignCenter, text);
    }
    if (coveredBox(canvas).isEmpty()) {
        std::fprintf(stderr, "assetgen: the emoji of %s drew nothing\n", qPrintable(name));
        return {};
    }
    return canvas;
}
