#pragma once

#include "engine/components/position_component.h"

#include <QImage>
#include <QString>

namespace letter_search {

// One letter of the block: black bold capital (or digit) filling its box,
// centred by its laid-out size. The glyph is drawn into a picture once.
class LetterComponent : public pyrix::PositionComponent {
public:
    LetterComponent(const QString& letter, const pyrix::Vec2& position, const pyrix::Vec2& size);

    const QString letter;

    void render(QPainter& canvas) override;
    // `point` in game coordinates; all four edges of the box belong to it.
    bool containsPoint(const pyrix::Vec2& point) const;

private:
    QImage glyph_;
};

} // namespace letter_search
