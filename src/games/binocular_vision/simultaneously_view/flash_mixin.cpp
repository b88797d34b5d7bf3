/*
 * Advances the flash clock and flips the phase after each interval, only in flash mode.
 */
#include "games/binocular_vision/simultaneously_view/flash_mixin.h"

void RedBlueGameMixin::flash(double dt)
{
    if (!bean || !bean->flashMode)
        return;
    flashElapsed += dt;
    if (flashElapsed >= flashInterval) {
        flashPhase = !flashPhase;
        flashElapsed = 0;
    }
}
