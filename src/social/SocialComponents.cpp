#include "social/SocialComponents.hpp"

#include "engine/templates/ComponentRegistry.hpp"

namespace solvarin {

void RegisterSocialComponents(ComponentRegistry& /*registry*/) {}

} // namespace solvarin
