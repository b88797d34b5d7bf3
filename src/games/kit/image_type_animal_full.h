#pragma once

#include <QString>
#include <array>

// The five animal pictures that the rotating-pairs game and the stereopsis games
// show, in this order; each value carries the path of its picture.
class ImageTypeAnimalFull {
public:
    enum Value { bird, cow, fish, monkey, sheep };
    constexpr ImageTypeAnimalFull(Value value) : value_(value) {}
    constexpr operator Value() const { return value_; }

    QString path() const;
    static const std::array<ImageTypeAnimalFull, 5>& values();

private:
    Value value_;
};
