#pragma once

#include "engine/components/position_component.h"
#include "games/kit/setting_dialog/sv_bean.h"
#include "games/kit/tinted_pictures.h"

#include <QImage>
#include <QString>
#include <memory>
#include <optional>
#include <random>

namespace animal_bound {

// One picture drawn twice, in red and in blue, the copies pushed apart
// horizontally by the separation (a negative one swaps their sides); where they
// overlap they darken to black. The position is the pair's centre. Which copy is
// red follows the glasses alone: the left one for blueRed, else the right one.
//
// The tinted, fitted copies come from a cache the game shares among its pairs,
// so a new round draws at once and costs no decode.
class FusionPair : public pyrix::PositionComponent {
public:
    static constexpr double kSide = 50;

    FusionPair(const QString& leftPath, const QString& rightPath, std::optional<GlassesType> glasses,
               const pyrix::Vec2& position, const pyrix::Vec2& size, double separation,
               std::shared_ptr<TintedPictures> tinted);

    // The path of one of the five animals, each as likely.
    static QString getRandomRes(std::mt19937& random);
    // The factor that fits a picture into a box, its aspect kept.
    static double calculateScale(const QSize& image, const pyrix::Vec2& size);

    const QString& leftPath() const { return leftPath_; }
    double separation() const { return separation_; }
    bool hasImages() const { return !leftImage_.isNull() && !rightImage_.isNull(); }

    void render(QPainter& canvas) override;

private:
    QString leftPath_;
    QString rightPath_;
    double separation_;
    QImage leftImage_;
    QImage rightImage_;
    std::optional<GlassesType> glasses_;
    std::shared_ptr<TintedPictures> tinted_;
};

} // namespace animal_bound
