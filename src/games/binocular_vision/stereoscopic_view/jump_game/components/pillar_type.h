#pragma once

#include <array>

namespace jump_game {

// The depth of a pillar, by the disparity of its picture pair.
enum class PillarType { spacing0, spacing10, spacing20 };

constexpr std::array<PillarType, 3> kPillarTypes{PillarType::spacing0, PillarType::spacing10, PillarType::spacing20};

constexpr double disparityOf(PillarType type)
{
    switch (type) {
    case PillarType::spacing0: return 5;
    case PillarType::spacing10: return 15;
    case PillarType::spacing20: return 25;
    }
    return 5;
}

} // namespace jump_game
