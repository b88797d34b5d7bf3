/*
 * Maps each fruit type to its picture file. A value outside the three enumerators gives an empty
 * path.
 */
#include "games/binocular_vision/stereoscopic_view/fruit_game/components/stereo_depth.h"

namespace fruit_game {

QString picturePath(FruitType type)
{
    switch (type) {
    case FruitType::apple: return QStringLiteral("assets/res/img_apple.png");
    case FruitType::banana: return QStringLiteral("assets/res/img_banana.png");
    case FruitType::pineapple: return QStringLiteral("assets/res/img_pineapple.png");
    }
    return {};
}

} // namespace fruit_game
