#pragma once

#include <QString>
#include <optional>

// Plays a sound of the audio folder once, on a fresh player at full volume that
// releases itself (and its decoded sound) when the play ends. Plays may overlap.
namespace OneShotSound {
std::optional<QString> play(const QString& name);
}
