/*
 * Builds the random scenes of a spot-difference round. generateShapes scatters pictures by trying
 * random points and rejecting those too close to earlier ones. createDifferences copies that
 * scatter and swaps pictures at random indices. getDifferencePositions compares the two lists
 * index by index, which works only because the copy keeps the original order and positions and
 * changes just the picture at an index.
 */
#include "games/visual_skills/spot_difference/shape_generator.h"

namespace spot_difference {
namespace {

double uniform(std::mt19937& random) { return std::uniform_real_distribution<double>(0.0, 1.0)(random); }

const QString& randomImage(std::mt19937& random)
{
    // Picks an index over the whole constant list of seven paths, so the range is 0 to 6.
    std::uniform_int_distribution<int> pick(0, int(ShapeGenerator::imagePaths.size()) - 1);
    return ShapeGenerator::imagePaths.at(pick(random));
}

} // namespace

const QStringList ShapeGenerator::imagePaths{
    QStringLiteral("assets/fruit/fruit5.png"),  QStringLiteral("assets/fruit/fruit6.png"),
    QStringLiteral("assets/fruit/fruit7.png"),  QStringLiteral("assets/fruit/fruit8.png"),
    QStringLiteral("assets/fruit/fruit9.png"),  QStringLiteral("assets/fruit/fruit10.png"),
    QStringLiteral("assets/fruit/fruit11.png"),
};

std::vector<ShapeData> ShapeGenerator::generateShapes(double width, double height, std::mt19937& random)
{
    std::vector<ShapeData> shapes;
    for (int slot = 0; slot < kSlots; ++slot) {
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            // x falls in [0.25 w, 0.75 w): a half 400 px wide gives 100 to 300.
            const double x = 0.25 * width + uniform(random) * (width - 0.5 * width);
            // y falls in [0.15 h, 0.85 h): a height of 600 gives 90 to 510.
            const double y = 0.15 * height + uniform(random) * (height - 0.3 * height);
            const pyrix::Vec2 candidate(x, y);
            bool free = true;
            // One placed picture closer than kMinDistance is enough to reject the candidate.
            for (const ShapeData& placed : shapes)
                if (placed.position.distanceTo(candidate) < kMinDistance) {
                    free = false;
                    break;
                }
            // The break below ends the slot at its first free candidate, so each slot adds at most
            // one picture. A slot whose 50 attempts all collide adds nothing.
            if (free) {
                shapes.push_back({randomImage(random), candidate, kShapeSize});
                break;
            }
        }
    }
    return shapes;
}

std::vector<ShapeData> ShapeGenerator::createDifferences(const std::vector<ShapeData>& shapes, std::mt19937& random)
{
    std::vector<ShapeData> changed = shapes;
    // Returns before the distribution is built, since an empty list would give it the range 0 to
    // -1.
    if (changed.empty())
        return changed;
    std::uniform_int_distribution<int> index(0, int(changed.size()) - 1);
    for (int i = 0; i < kReplacements; ++i) {
        const int at = index(random);
        // Keeps the position, so getDifferencePositions finds the change at the same index and
        // place.
        changed[size_t(at)] = {randomImage(random), changed[size_t(at)].position, kShapeSize};
    }
    return changed;
}

std::vector<pyrix::Vec2> ShapeGenerator::getDifferencePositions(const std::vector<ShapeData>& left,
                                                                const std::vector<ShapeData>& right)
{
    std::vector<pyrix::Vec2> positions;
    // Only indices present in both lists are compared.
    const size_t count = std::min(left.size(), right.size());
    for (size_t i = 0; i < count; ++i)
        if (left[i].imagePath != right[i].imagePath || !(left[i].position == right[i].position))
            positions.push_back(left[i].position);
    return positions;
}

} // namespace spot_difference
