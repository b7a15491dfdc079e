#pragma once
#include <string_view>

namespace solvarin {

class AudioSource;

/// Plays an attack or step sound once, at the player's volume. A name without a clip plays nothing.
void PlaySound(AudioSource& source, std::string_view name, float pitch = 1);

} // namespace solvarin
