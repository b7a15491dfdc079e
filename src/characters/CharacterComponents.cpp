#include "characters/CharacterComponents.hpp"

#include "engine/templates/ComponentRegistry.hpp"

namespace solvarin {

void RegisterCharacterComponents(ComponentRegistry& /*registry*/) {}

} // namespace solvarin
