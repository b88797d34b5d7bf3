#pragma once

#include <QImage>
#include <QString>
#include <array>

namespace animal_link {

// The five fruit kinds of the board, in this order.
enum class AnimalType { fruit1, fruit2, fruit3, fruit4, fruit5 };

inline constexpr std::array<AnimalType, 5> kAnimalTypes = {AnimalType::fruit1, AnimalType::fruit2, AnimalType::fruit3,
                                                           AnimalType::fruit4, AnimalType::fruit5};

// The tile picture of a kind.
QString pathOf(AnimalType type);
// "AnimalType.fruit1" and so on.
QString toString(AnimalType type);

// The five pictures, each decoded once for the life of a game, so that a
// refilled tile shows at once. A picture that fails prints why, once, and
// stays null: its tiles play on blank.
class FruitPictures {
public:
    const QImage& image(AnimalType type);
    int decodes() const { return decodes_; }

private:
    std::array<QImage, 5> images_;
    std::array<bool, 5> tried_{};
    int decodes_ = 0;
};

} // namespace animal_link
