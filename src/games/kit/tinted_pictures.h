#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QSize>
#include <optional>

// Copies of pictures seen through a source-in colour filter: the picture's
// coverage in one plain colour. A copy costs a pass over the picture, so each is
// made once per picture, colour, size and mirroring and kept; the drawings of a
// frame only blit them.
class TintedPictures {
public:
    // The picture scaled to `size` (smoothly; an empty size keeps its own),
    // mirrored left to right when asked, and filled with `color` where it
    // covers, in Format_ARGB32_Premultiplied.
    const QImage& tinted(const QImage& picture, const QColor& color, QSize size = {}, bool mirrored = false);
    // The same copy in the picture's own colours.
    const QImage& scaled(const QImage& picture, QSize size, bool mirrored = false);
    int count() const { return int(cache_.size()); }
    void clear() { cache_.clear(); }

private:
    struct Key {
        qint64 picture;
        std::optional<QRgb> color;
        QSize size;
        bool mirrored;
        bool operator==(const Key& other) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed)
    {
        return qHashMulti(seed, key.picture, key.color.has_value(), key.color.value_or(0), key.size.width(),
                          key.size.height(), key.mirrored);
    }
    const QImage& copy(const QImage& picture, std::optional<QRgb> color, QSize size, bool mirrored);

    QHash<Key, QImage> cache_;
};
