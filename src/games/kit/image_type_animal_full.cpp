/*
 * Maps each of the five animal values to its picture path and lists them in order.
 */
#include "games/kit/image_type_animal_full.h"

QString ImageTypeAnimalFull::path() const
{
    switch (value_) {
    case bird: return QStringLiteral("assets/res/img_bird_f.png");
    case cow: return QStringLiteral("assets/res/img_cow_f.png");
    case fish: return QStringLiteral("assets/res/img_fish_f.png");
    case monkey: return QStringLiteral("assets/res/img_monkey_f.png");
    case sheep: return QStringLiteral("assets/res/img_sheep_f.png");
    }
    // Reached only for a value outside the enum, which gets an empty path.
    return {};
}

const std::array<ImageTypeAnimalFull, 5>& ImageTypeAnimalFull::values()
{
    static constexpr std::array<ImageTypeAnimalFull, 5> all{bird, cow, fish, monkey, sheep};
    return all;
}
