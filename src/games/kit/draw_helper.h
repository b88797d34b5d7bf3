#pragma once

#include "engine/geometry/vec2.h"

class QPainter;

class DrawHelper {
public:
    // A grid of black dots 50 apart, radius 2, whose middle lies at the middle of
    // the area; drawn in the caller's coordinates.
    static void drawBackgroundDots(QPainter& canvas, const pyrix::Vec2& size);
};
