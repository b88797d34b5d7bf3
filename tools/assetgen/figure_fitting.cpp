/*
 * Turns a drawing into a hard-edged silhouette placed inside a given room. hardened sets each
 * pixel to opaque white or to fully clear, and coveredBox finds the covered rectangle.
 * fittedFigure chains these steps: harden, crop to the box, scale into the room with the aspect
 * kept, place by the alignment, then harden again. emojiDrawing renders an emoji on a clear canvas
 * and returns null when the font is missing.
 */
#include "figure_fitting.h"

#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <cstdio>

QImage hardened(const QImage& source)
{
    // The conversion to straight, non-premultiplied ARGB32 lets alpha be read directly, and keeps
    // the white written below a valid pixel.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Alpha 127 becomes fully clear and alpha 128 becomes opaque white.
        for (int x = 0; x < image.width(); ++x)
            line[x] = qAlpha(line[x]) >= 128 ? 0xFFFFFFFFu : 0u;
    }
    return image;
}

QRect coveredBox(const QImage& image)
{
    // Uniting a null rectangle with a 1 × 1 one yields that pixel. The box stays null when no
    // pixel is covered, so callers can test isEmpty.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

QImage fittedFigure(const QImage& image, QSize canvas, QRect room, Qt::Alignment alignment)
{
    // Hardened first, so that the faint rim of a drawing's edge takes no room
    // and the figure really reaches the side it is aligned to.
    const QImage hard = hardened(image);
    const QRect box = coveredBox(hard);
    if (box.isEmpty())
        return {};
    const QImage figure = hard.copy(box).scaled(room.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Centred by default: with a room 100 wide at left 10 and a figure 60 wide, x is 30.
    int x = room.left() + (room.width() - figure.width()) / 2;
    // QRect::right() is left + width - 1. With the room 10 to 109, right alignment puts a 60-wide
    // figure at x = 50, so it ends at 109.
    if (alignment & Qt::AlignLeft)
        x = room.left();
    else if (alignment & Qt::AlignRight)
        x = room.right() + 1 - figure.width();
    int y = room.top() + (room.height() - figure.height()) / 2;
    if (alignment & Qt::AlignTop)
        y = room.top();
    else if (alignment & Qt::AlignBottom)
        y = room.bottom() + 1 - figure.height();
    QImage result(canvas, QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    {
        QPainter painter(&result);
        painter.drawImage(x, y, figure);
    }
    // Smooth scaling brings back partial alpha at the figure's edge, so the result is hardened a
    // second time.
    return hardened(result);
}

QImage emojiDrawing(const QString& text, int pixelSize)
{
    static const QString family = QStringLiteral("Noto Color Emoji");
    if (!QFontDatabase::families().contains(family)) {
        std::fprintf(stderr, "assetgen: the font \"%s\" is not installed\n", qPrintable(family));
        return {};
    }
    // The canvas is twice the pixel size on each side, which leaves a margin around the centred
    // glyph.
    QImage canvas(2 * pixelSize, 2 * pixelSize, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    QFont font(family);
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.drawText(canvas.rect(), Qt::AlignCenter, text);
    return canvas;
}
