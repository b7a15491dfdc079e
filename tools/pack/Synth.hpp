#pragma once

#include "tools/pack/Source.hpp"

#include <string>

namespace solvarin::pack {

/// Equal for two sources exactly when they give the same sound.
std::string SoundRecipe(const XmlSource& source);

/// Plays a `*.sound.xml` recipe into a mono 16-bit WAV file. Safe from any thread.
std::string Synthesise(const XmlSource& source);

} // namespace solvarin::pack
