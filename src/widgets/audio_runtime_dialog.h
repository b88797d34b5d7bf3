#pragma once

// Shows the sound service's runtime prompt as one of the shell's dialog cards.
// Installed once by the root view.
void installAudioRuntimeDialog();
