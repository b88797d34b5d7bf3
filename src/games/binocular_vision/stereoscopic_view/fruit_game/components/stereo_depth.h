#pragma once

#include <QString>
#include <array>

namespace fruit_game {

// How deep a fruit or a basket lies; each depth carries the disparity of its
// picture pair. (Not "near"/"far": some platform headers define both.)
enum class StereoDepth { close, middle, distant };

constexpr std::array<StereoDepth, 3> kDepths{StereoDepth::close, StereoDepth::middle, StereoDepth::distant};

// Red is drawn at −d/2: the near depth's negative d puts red on the right.
constexpr double disparityOf(StereoDepth depth)
{
    switch (depth) {
    case StereoDepth::close: return -10;
    case StereoDepth::middle: return 0;
    case StereoDepth::distant: return 10;
    }
    return 0;
}

enum class FruitType { apple, banana, pineapple };

constexpr std::array<FruitType, 3> kFruitTypes{FruitType::apple, FruitType::banana, FruitType::pineapple};

QString picturePath(FruitType type);

} // namespace fruit_game
