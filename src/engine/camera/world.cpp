#include "engine/camera/world.h"

namespace pyrix {

void World::renderTree(QPainter&) {}

} // namespace pyrix
