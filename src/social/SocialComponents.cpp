#include "social/SocialComponents.hpp"

#include "engine/templates/ComponentRegistry.hpp"
#include "social/missions/TabNhiemVu.hpp"
#include "social/npc/PopupNpcChat1.hpp"

namespace solvarin {

void RegisterSocialComponents(ComponentRegistry& registry) {
    RegisterScreen<PopupNpcChat1>(registry);
    RegisterScreen<TabNhiemVu>(registry);
}

} // namespace solvarin
