#pragma once

#include "games/kit/setting_dialog/sv_bean.h"
#include "games/kit/tinted_pictures.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <memory>
#include <optional>

class QPainter;

namespace stereoscopic_view {

// The colours of a picture pair: `first` tints the copy shifted by −d/2,
// `second` the copy shifted by +d/2, which is multiplied over the first.
struct PairColors {
    QColor first;
    QColor second;

    // Red first, blue second, whatever the glasses.
    static PairColors redFirst();
    // The left lens's colour on the left copy: blue first for "左蓝右红", red
    // first for "左红右蓝" and while no glasses are chosen.
    static PairColors leftLensFirst(std::optional<GlassesType> glasses);
    bool operator==(const PairColors& other) const = default;
};

// A picture shown at a depth by disparity: the whole picture stretched into a
// box, drawn twice as a flat silhouette, the first copy shifted horizontally by
// −d/2, the second by +d/2 and multiplied over it, so that their overlap turns
// black; the pair is composited normally over the canvas.
//
// A painter has no layers and no colour filters, so each pair is made
// offscreen once per picture, box size, disparity, colours and clip from the
// kit's tinted copies, kept, and blitted by every later draw. Half-pixel
// shifts are made by interpolating the copy, not rounded away; only the pair
// as a whole lands on the pixel grid.
class PicturePairs {
public:
    explicit PicturePairs(std::shared_ptr<TintedPictures> tinted = {});

    // Draws the pair of `picture` for `box` (in the painter's coordinates);
    // with `clip`, in the same coordinates, whatever falls outside it is cut
    // off. A null picture draws nothing.
    void draw(QPainter& canvas, const QImage& picture, const QRectF& box, double disparity, const PairColors& colors,
              std::optional<QRectF> clip = std::nullopt);

    struct Pair {
        QImage image;   // device pixels, its devicePixelRatio set
        QPointF offset; // from the box's top-left to the image's, in logical pixels
    };
    // The pair that draw() blits; `clip` is relative to the box's top-left.
    const Pair& pair(const QImage& picture, QSizeF boxSize, double disparity, const PairColors& colors,
                     std::optional<QRectF> clip = std::nullopt, qreal devicePixelRatio = 1);

    // How many pairs are kept.
    int count() const { return int(pairs_.size()); }
    void clear() { pairs_.clear(); }

private:
    struct Key {
        qint64 picture;
        double width;
        double height;
        double disparity;
        QRgb first;
        QRgb second;
        std::optional<QRectF> clip;
        qreal ratio;
        bool operator==(const Key& other) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed)
    {
        const QRectF clip = key.clip.value_or(QRectF());
        return qHashMulti(seed, key.picture, key.width, key.height, key.disparity, key.first, key.second,
                          key.clip.has_value(), clip.x(), clip.y(), clip.width(), clip.height(), key.ratio);
    }
    Pair make(const QImage& picture, const Key& key);

    std::shared_ptr<TintedPictures> tinted_;
    QHash<Key, Pair> pairs_;
};

} // namespace stereoscopic_view
