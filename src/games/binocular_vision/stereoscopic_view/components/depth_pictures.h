#pragma once

#include <QImage>
#include <QPointF>
#include <QString>
#include <vector>

class QPainter;

namespace stereoscopic_view {

// One picture at a few depths, for board games whose pieces all look alike:
// for every disparity the red-blue pair of the picture stretched into a square
// of `side`, red at −d/2 and blue at +d/2 whatever the glasses, made once when
// the set is made. Drawing a piece is one blit.
class DepthPictures {
public:
    DepthPictures(const QString& path, double side, std::vector<double> disparities);

    // False when the picture could not be loaded (reported once, here).
    bool isLoaded() const { return loaded_; }
    double side() const { return side_; }
    double disparity(int index) const { return disparities_[size_t(index)]; }
    // The pair of depth `index` centred on `centre`; nothing while not loaded.
    void draw(QPainter& canvas, const QPointF& centre, int index) const;

private:
    struct Pair {
        QImage image;
        // The image's top-left corner relative to the pair's centre.
        QPointF offset;
    };

    double side_;
    std::vector<double> disparities_;
    std::vector<Pair> pairs_;
    bool loaded_ = false;
};

} // namespace stereoscopic_view
