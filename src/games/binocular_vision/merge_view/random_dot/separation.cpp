/*
 * Holds the separation the screen shows and emits changed when a new value is set.
 */
#include "games/binocular_vision/merge_view/random_dot/separation.h"

namespace random_dot {

SeparationNotifier::SeparationNotifier(double value) : value_(value) {}

void SeparationNotifier::setValue(double value)
{
    // Equal values emit nothing, so listeners hear only of real moves.
    if (value == value_)
        return;
    value_ = value;
    Q_EMIT changed(value);
}

} // namespace random_dot
