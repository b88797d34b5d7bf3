#pragma once

#include "engine/geometry/vec2.h"

#include <QString>
#include <QStringList>
#include <random>
#include <vector>

namespace spot_difference {

// One picture of a scene, centred on `position` in the coordinates of its half.
struct ShapeData {
    QString imagePath;
    pyrix::Vec2 position;
    double size = 35;

    bool operator==(const ShapeData& other) const = default;
};

// The random scenes of a round, drawn from the game's generator.
class ShapeGenerator {
public:
    static const QStringList imagePaths;
    static constexpr int kSlots = 15;
    static constexpr int kAttempts = 50;
    static constexpr double kMinDistance = 40;
    static constexpr double kShapeSize = 35;
    static constexpr int kReplacements = 5;

    // Up to fifteen pictures in the middle half of the width and the middle
    // 70 % of the height, at least 40 px apart; a slot that finds no place in
    // 50 attempts is left out.
    static std::vector<ShapeData> generateShapes(double width, double height, std::mt19937& random);
    // A copy with five random replacements; the same place may be drawn twice
    // and a replacement may keep the picture, so 0 to 5 places differ.
    static std::vector<ShapeData> createDifferences(const std::vector<ShapeData>& shapes, std::mt19937& random);
    // The left positions of the entries that differ, in index order.
    static std::vector<pyrix::Vec2> getDifferencePositions(const std::vector<ShapeData>& left,
                                                           const std::vector<ShapeData>& right);
};

} // namespace spot_difference
