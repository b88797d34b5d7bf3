#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QSize>

// Copies of pictures seen through a source-in colour filter: the picture's
// coverage in one plain colour. A copy costs a pass over the picture, so each is
// made once per picture, colour and size and kept; the drawings of a frame only
// blit them.
class TintedPictures {
public:
    // The picture scaled to `size` (smoothly; an empty size keeps its own) and
    // filled with `color` where it covers, in Format_ARGB32_Premultiplied.
    const QImage& tinted(const QImage& picture, const QColor& color, QSize size = {});
    int count() const { return int(cache_.size()); }
    void clear() { cache_.clear(); }

private:
    struct Key {
        qint64 picture;
        QRgb color;
        QSize size;
        bool operator==(const Key& other) const
        {
            return picture == other.picture && color == other.color && size == other.size;
        }
    };
    friend size_t qHash(const Key& key, size_t seed)
    {
        return qHashMulti(seed, key.picture, key.color, key.size.width(), key.size.height());
    }

    QHash<Key, QImage> cache_;
};
